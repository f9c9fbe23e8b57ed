#pragma once

#include "UI/MainUI/SWaitBox.h"
