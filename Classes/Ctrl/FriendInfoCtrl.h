#pragma once

#include "Ctrl/CModuleBase.h"

/// The player's friends and mail.
class FriendInfoCtrl : public CModuleBase {};
