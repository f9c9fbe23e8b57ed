#pragma once

#include "Ctrl/CModuleBase.h"

/// The player's commanders.
class CCommanderCtrl : public CModuleBase {};
