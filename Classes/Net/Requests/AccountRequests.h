#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for the account, the daily sign-in, portraits and purchases.
struct AccountBuilders {};

/// NetCtrl's operations that send them.
struct AccountRequests {};
