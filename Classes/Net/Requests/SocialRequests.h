#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for friends, mail, chat and profiles.
struct SocialBuilders {};

/// NetCtrl's operations that send them.
struct SocialRequests {};
