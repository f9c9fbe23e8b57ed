#pragma once

#include <curl/curl.h>

#include <string>

/// What every request of the game to the web asks of libcurl: the address, plain HTTP or HTTPS alone, no signals
/// (requests run on threads of their own), and no proxy for this machine's own address, which a proxy would take
/// for its own.
void startWebTransfer(CURL* transfer, const std::string& address);

/// Whether an HTTP status says that the request succeeded.
constexpr bool isSuccessStatus(long status) { return status / 100 == 2; }
