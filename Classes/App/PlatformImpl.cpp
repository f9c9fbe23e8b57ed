/*
 * Picks the platform object that the game talks to and supplies the default server address shared
 * by its implementations.
 */
#include "App/PlatformImpl.h"

#include <atomic>

#include "App/PlatformImplAndroid.h"
#include "App/ServiceSettings.h"

namespace {

constexpr int kDefaultGamePort = 458;

std::atomic<PlatformImpl*> hostPlatform;

}  // namespace

PlatformImpl* PlatformImpl::getInstance() {
    // Read once, so a change to null after the test cannot be returned.
    PlatformImpl* platform = hostPlatform;
    return platform ? platform : PlatformImplAndroid::getInstance();
}

void PlatformImpl::setInstance(PlatformImpl* platform) { hostPlatform = platform; }

void PlatformImpl::fillDefaultServer(std::string& host, int& port) {
    host = defaultGameServerAddress();
    port = kDefaultGamePort;
}
