/*
 * Sets the shared options on a curl handle but doesn't perform the transfer; that is left to the
 * caller.
 */
#include "Common/WebTransfer.h"

void startWebTransfer(CURL* transfer, const std::string& address) {
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    if (address.starts_with("http://127.0.0.1:")) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
}
