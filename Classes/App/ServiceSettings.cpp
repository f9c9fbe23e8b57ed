/*
 * Works out the addresses and the key that the services use, from the settings and their built-in
 * defaults. For a service's base, an override held in memory comes before the setting. The
 * override is shared between threads, so it is read and written under its mutex and handed out as
 * a copy.
 */
#include "App/ServiceSettings.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/Settings.h"

namespace {

constexpr std::string_view kDefaultBase = "http://127.0.0.1:9000";
constexpr std::string_view kDefaultSigningKey = "5a4db0c55a4db0c55a4db0c55a4db0c5";

/// In the order of WebService.
constexpr std::string_view kBaseKeys[] = {
    "ConfigurationServiceUrl", "AccountServiceUrl",  "EventsUrlEnglish", "EventsUrlChinese",
    "GameServiceUrl",          "CustomerServiceUrl", "LiveSupportUrl",
};

// One shared instance lives in the engine's service store and lasts for the run.
struct Override {
    std::mutex mutex;
    std::string base;
};

std::string withoutEndSlashes(std::string_view url) {
    // For an empty text or one of slashes alone the search gives npos, and adding 1 wraps it to 0,
    // so the result is empty. "host//" becomes "host".
    return std::string(url.substr(0, url.find_last_not_of('/') + 1));
}

}  // namespace

std::string serviceBase(WebService service) {
    // The test and the return use the same copy, so a change by another thread in between has no
    // effect.
    if (std::string base = serviceBaseOverride(); !base.empty()) return base;
    return withoutEndSlashes(engine::settings().getString(kBaseKeys[static_cast<size_t>(service)], kDefaultBase));
}

void overrideServiceBases(std::string_view url) {
    auto& run = engine::service<Override>();
    const std::lock_guard lock(run.mutex);
    run.base = withoutEndSlashes(url);
}

std::string serviceBaseOverride() {
    auto& run = engine::service<Override>();
    const std::lock_guard lock(run.mutex);
    return run.base;
}

std::string serviceSigningKey() {
    // The environment comes before the setting.
    if (const char* key = std::getenv("ORVANTA_SIGNING_KEY")) return key;
    return engine::settings().getString("ServiceSigningKey", kDefaultSigningKey);
}

std::string supportMailAddress(Language language) {
    // Languages other than Chinese share the English mailbox.
    return "mailto:" + (language == Language::Chinese
                            ? engine::settings().getString("SupportMailboxChinese", "support-tw@orvanta.example")
                            : engine::settings().getString("SupportMailboxEnglish", "support@orvanta.example"));
}

std::string defaultGameServerAddress() { return engine::settings().getString("DefaultGameServer", "127.0.0.1"); }
