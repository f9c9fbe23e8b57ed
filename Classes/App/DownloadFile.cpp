#include "App/DownloadFile.h"

#include <curl/curl.h>

#include <cstdlib>
#include <fstream>

#include "Common/WebTransfer.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

/// A transfer that stands still for this long has failed.
constexpr long kStallSeconds = 30;

engine::Ref<DownloadFile>& instance() { return engine::service<engine::Ref<DownloadFile>>(); }

}  // namespace

/// One request through libcurl.
class DownloadFile::Transfer {
public:
    Transfer(DownloadFile& queue, const std::string& url, int connectTimeout) : queue_(queue) {
        startWebTransfer(handle_.get(), url);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or breaking off would wait for a slow name look-up
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, progressFunc);
        set(CURLOPT_XFERINFODATA, this);
    }

    int64_t fetchSize() {
        set(CURLOPT_NOBODY, 1L);
        curl_off_t size = -1;
        if (perform()) curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

    bool fetchInto(std::ostream& file, DownloadTask& task) {
        task_ = &task;
        set(CURLOPT_WRITEFUNCTION, writefunc);
        set(CURLOPT_WRITEDATA, &file);
        return perform();
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); }

    bool perform() {
        const CURLcode result = curl_easy_perform(handle_.get());
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK && isSuccessStatus(status)) return true;
        engine::log::info("A download ended with status ", status, ": ", curl_easy_strerror(result));
        return false;
    }

    static size_t writefunc(char* bytes, size_t size, size_t count, void* file) {
        const size_t length = size * count;
        return static_cast<std::ostream*>(file)->write(bytes, static_cast<std::streamsize>(length)) ? length : 0;
    }

    static int progressFunc(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        const Transfer& self = *static_cast<Transfer*>(transfer);
        if (DownloadTask* task = self.task_; task && total > 0 && !task->finished) {
            task->finished = received == total;
            if (!task->finished) self.queue_.respond(*task, static_cast<double>(received), static_cast<double>(total));
        }
        return self.queue_.isBrokenOff_;
    }

    DownloadFile& queue_;
    DownloadTask* task_ = nullptr;
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

DownloadFile* DownloadFile::shareDownloadFile() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // The worker must have left libcurl before that is torn down.
        std::atexit(releaseInstance);
    });
    if (!instance()) instance() = engine::make<DownloadFile>();
    return instance();
}

void DownloadFile::releaseInstance() {
    // A completion may be calling, and then the queue lives on until that returns.
    const engine::Ref<DownloadFile> queue = std::exchange(instance(), nullptr);
    if (!queue) return;
    queue->isBrokenOff_ = true;
    queue->worker_.request_stop();
    queue->worker_.join();
    queue->responses_.clear();
}

DownloadFile::DownloadFile() : worker_([this](const std::stop_token& stop) { run(stop); }) {
    engine::scheduler().every(0, {this, &DownloadFile::dispatchResponseCallbacks});
}

int DownloadFile::downloadFileAsync(std::string url, std::string path, DownloadTask::Completion completion,
                                    std::any userData, int connectTimeout) {
    const std::lock_guard lock(requestMutex_);
    requests_.push_back({.url = std::move(url),
                         .path = std::move(path),
                         .connectTimeout = connectTimeout,
                         .selector = std::move(completion),
                         .userData = std::move(userData)});
    requestAdded_.notify_one();
    return 0;
}

int64_t DownloadFile::getRemoteFilesize(const std::string& url, int connectTimeout) {
    return Transfer(*this, url, connectTimeout).fetchSize();
}

void DownloadFile::run(const std::stop_token& stop) {
    while (std::optional<DownloadTask> task = awaitRequest(stop)) {
        const double result = downloadFileSync(*task);
        respond(std::move(*task), result, result);
    }
}

std::optional<DownloadTask> DownloadFile::awaitRequest(const std::stop_token& stop) {
    std::unique_lock lock(requestMutex_);
    requestAdded_.wait(lock, stop, [this] { return !requests_.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    DownloadTask task = std::move(requests_.front());
    requests_.pop_front();
    return task;
}

double DownloadFile::downloadFileSync(DownloadTask& task) {
    if (getRemoteFilesize(task.url, task.connectTimeout) <= 0) return DownloadTask::kNoSize;
    std::ofstream file(task.path, std::ios::binary);
    const bool hasArrived = file && Transfer(*this, task.url, task.connectTimeout).fetchInto(file, task);
    file.close();
    if (!file) engine::log::info("A download could not be written to ", task.path);
    return hasArrived && file ? DownloadTask::kComplete : DownloadTask::kFailed;
}

void DownloadFile::respond(DownloadTask task, double downloaded, double total) {
    task.downloaded = downloaded;
    task.total = total;
    const std::lock_guard lock(responseMutex_);
    // Progress comes far faster than frames do, and only the latest matters.
    if (task.isUnderWay() && !responses_.empty() && responses_.back().isUnderWay()) responses_.pop_back();
    responses_.push_back(std::move(task));
}

void DownloadFile::dispatchResponseCallbacks(float) {
    std::unique_lock lock(responseMutex_);
    if (responses_.empty()) return;
    const DownloadTask task = std::move(responses_.front());
    responses_.pop_front();
    lock.unlock();
    task.selector(task);
}
