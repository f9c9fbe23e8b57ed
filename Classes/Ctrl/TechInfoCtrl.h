#pragma once

#include "Ctrl/CModuleBase.h"

/// The technologies that are learned and those under research.
class TechInfoCtrl : public CModuleBase {};
