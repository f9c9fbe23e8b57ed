#pragma once

#include "UI/MainUI/SCommonMsgBox.h"
