#pragma once

#include "Ctrl/CModuleBase.h"

/// The player's instances and league.
class CEctypeInfoCtrl : public CModuleBase {};
