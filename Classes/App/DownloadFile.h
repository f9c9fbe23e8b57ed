#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Callback.h"

/// One file to fetch, and how far that has come.
struct DownloadTask {
    using Completion = engine::Callback<const DownloadTask&>;

    /// In its last report, both amounts are one of these.
    static constexpr double kComplete = 1, kNoSize = -1, kFailed = -2;
    static constexpr int kDefaultConnectTimeout = 10;

    std::string url, path;
    int connectTimeout = kDefaultConnectTimeout;  ///< in seconds
    double downloaded = 0, total = 0;             ///< in bytes, and never equal while it is under way
    Completion selector{};
    bool finished = false;  ///< all bytes have arrived
    std::any userData{};

    bool isUnderWay() const { return downloaded != total; }
    bool isComplete() const { return !isUnderWay() && total == kComplete; }
};

/// Downloads files one after another on a worker thread, and reports on the main thread, once a frame.
class DownloadFile : public engine::Object {
public:
    static DownloadFile* shareDownloadFile();
    /// Breaks off the file in progress, and returns once the worker has ended. Nobody is told anything more.
    static void releaseInstance();

    DownloadFile();

    /// `completion` hears of the progress, and then exactly once of the end. Returns 0.
    int downloadFileAsync(std::string url, std::string path, DownloadTask::Completion completion,
                          std::any userData = {}, int connectTimeout = DownloadTask::kDefaultConnectTimeout);
    /// In bytes, from a header request; -1 when the server does not say or answers with an error.
    int64_t getRemoteFilesize(const std::string& url, int connectTimeout = DownloadTask::kDefaultConnectTimeout);

    void setAutoRelease(bool releases) { autoRelease_ = releases; }

private:
    class Transfer;

    void run(const std::stop_token& stop);
    std::optional<DownloadTask> awaitRequest(const std::stop_token& stop);
    /// Gives the task's result code.
    double downloadFileSync(DownloadTask& task);
    void respond(DownloadTask task, double downloaded, double total);
    void dispatchResponseCallbacks(float);

    std::mutex requestMutex_, responseMutex_;
    std::condition_variable_any requestAdded_;
    std::deque<DownloadTask> requests_, responses_;
    bool autoRelease_ = true;
    std::atomic<bool> isBrokenOff_ = false;
    std::jthread worker_;  ///< last, so that it ends before what it uses
};
