#pragma once

#include "Ctrl/CModuleBase.h"

/// What the client knows of fights.
class FrightInfoCtrl : public CModuleBase {};
