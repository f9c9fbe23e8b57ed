#pragma once

#include "Ctrl/CModuleBase.h"

/// The player's corps.
class CConsortiaInfoCtrl : public CModuleBase {};
