#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

/// The player's settings, kept in the writable folder. Each change is on disk when its setter
/// returns; where that fails, it is logged and the value lasts for the run. A getter gives its
/// fallback for a key that is absent or does not read as that kind. Safe on any thread.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.txt";

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = "");

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

private:
    void followWritablePath();

    std::mutex mutex_;
    std::string path_;  ///< empty until there is a writable folder
    std::map<std::string, std::string, std::less<>> values_;
    bool unsaved_ = false;
};

inline Settings& settings() { return service<Settings>(); }

}  // namespace engine
