#pragma once

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Keeps one password for each writable folder in the desktop's keyring. With no keyring it lasts
/// for the run, in memory only. A call waits two seconds at most: a keyring that is slower, perhaps
/// because it asks to be unlocked, finishes in the background. Safe on any thread.
class SecretStore {
public:
    /// Empty when there is none.
    std::string password();
    /// An empty one removes it.
    void setPassword(const std::string& password);

private:
    using Answer = std::shared_future<std::string>;

    /// Runs `request` on another thread, after all earlier ones.
    Answer ask(std::function<std::string()> request);

    std::mutex mutex_;
    std::map<std::string, std::string> setThisRun_;
    std::map<std::string, Answer> lookups_;
    Answer latest_;
};

inline SecretStore& secrets() { return service<SecretStore>(); }

}  // namespace engine
