#pragma once

#include "Ctrl/CModuleBase.h"

/// The buildings of the planet on show.
class BuildInfoCtrl : public CModuleBase {};
