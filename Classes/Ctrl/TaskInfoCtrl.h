#pragma once

#include "Ctrl/CModuleBase.h"

/// The player's quests and daily tasks.
class TaskInfoCtrl : public CModuleBase {};
