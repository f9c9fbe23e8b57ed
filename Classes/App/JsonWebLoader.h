#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Callback.h"

struct cJSON;

/// One HTTP GET on a thread of its own, with its body parsed as JSON. A loader that is let go, or that is still
/// running when the process exits, breaks off its request and never completes.
class JsonWebLoader : public engine::Object {
public:
    static constexpr std::chrono::milliseconds kTimeOut = std::chrono::seconds(15);

    /// The completion runs on the main thread, whether or not there is an answer. The loader lives to the end of the
    /// frame unless it is held. Null when no thread can be started.
    static JsonWebLoader* loadJSON(std::string address, engine::Callback<> completion,
                                   std::chrono::milliseconds timeOut = kTimeOut);
    /// On the calling thread. Null when there is no answer.
    static JsonWebLoader* loadJSONSynchronous(std::string address);

    JsonWebLoader(std::string address, std::chrono::milliseconds timeOut);
    ~JsonWebLoader() override;

    /// Null while the request runs, and when it failed or its body is no JSON.
    const cJSON* getResultJSONSynchronous() const { return answer_; }
    /// Waits for the request to end.
    const cJSON* getResultJSON();
    void freeResultJSON();

private:
    class Workers;

    /// The address holds secrets, so neither logs it.
    void load();
    bool download(std::string& body);
    void breakOff();

    engine::Callback<> completion_;
    std::thread worker_;
    const std::string address_;
    const std::chrono::milliseconds timeOut_;
    void* transfers_;  ///< libcurl's multi handle, through which a waiting worker is woken
    std::atomic<bool> isBrokenOff_ = false;
    std::atomic<cJSON*> answer_ = nullptr;
};
