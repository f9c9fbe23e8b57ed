/*
 * Fetches one address with libcurl and keeps the parsed JSON, either on a worker thread that posts
 * a completion to the main thread or directly on the caller's thread. Both ways run load, which
 * stores the answer in an atomic pointer that the loader owns. Breaking off sets a flag, wakes the
 * worker and joins it; the destructor and the exit handler both do this, the latter for the
 * loaders registered in Workers.
 */
#include "App/JsonWebLoader.h"

#include <cjson/cJSON.h>
#include <curl/curl.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>

#include "Common/WebTransfer.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr size_t kLongestBody = 4 << 20;
constexpr long kMostRedirects = 8;
constexpr int kPollMilliseconds = 1000;

size_t collect(char* bytes, size_t size, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning less than was offered makes libcurl fail the transfer, so a body over 4 MiB
    // (4194304 bytes) counts as no answer instead of being cut short.
    if (body.size() + size * count > kLongestBody) return 0;
    body.append(bytes, size * count);
    return size * count;
}

cJSON* parse(const std::string& body) {
    // Each parse writes the library's one record of the last error.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return cJSON_Parse(body.c_str());
}

}  // namespace

/// The loaders that exist. None may be inside libcurl or OpenSSL when those are torn down at exit.
class JsonWebLoader::Workers {
public:
    Workers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Registered after the libraries' own handlers, so it runs before them.
        std::atexit([] { engine::service<Workers>().breakOffAll(); });
    }

    void add(JsonWebLoader* loader) {
        const std::lock_guard lock(mutex_);
        loaders_.insert(loader);
    }
    void remove(JsonWebLoader* loader) {
        const std::lock_guard lock(mutex_);
        loaders_.erase(loader);
    }

private:
    void breakOffAll() {
        // Held during the joins, so a loader destroyed meanwhile waits in remove until its
        // breakOff here is done. The workers do not take this mutex themselves and can finish.
        const std::lock_guard lock(mutex_);
        for (JsonWebLoader* loader : loaders_) loader->breakOff();
    }

    std::mutex mutex_;
    std::set<JsonWebLoader*> loaders_;
};

JsonWebLoader::JsonWebLoader(std::string address, std::chrono::milliseconds timeOut)
    : address_(std::move(address)), timeOut_(timeOut) {
    // Comes first because the constructor of Workers runs curl_global_init, which must precede
    // curl_multi_init.
    Workers& workers = engine::service<Workers>();
    transfers_ = curl_multi_init();
    workers.add(this);
}

// The loader leaves the set first, so the exit handler no longer finds it. The worker must be
// joined before the multi handle it uses is destroyed, and before the answer it may still store is
// freed.
JsonWebLoader::~JsonWebLoader() {
    engine::service<Workers>().remove(this);
    breakOff();
    curl_multi_cleanup(transfers_);
    freeResultJSON();
}

JsonWebLoader* JsonWebLoader::loadJSON(std::string address, engine::Callback<> completion,
                                       std::chrono::milliseconds timeOut) {
    const auto loader = engine::make<JsonWebLoader>(std::move(address), timeOut);
    loader->completion_ = std::move(completion);
    // The weak reference lets a posted completion do nothing once the loader is gone; `held` keeps
    // the loader alive while its completion runs.
    const auto complete = [watched = engine::Weak<JsonWebLoader>(loader)] {
        if (const engine::Ref<JsonWebLoader> held = watched.get()) held->completion_();
    };
    try {
        loader->worker_ = std::thread([self = loader.get(), complete] {
            self->load();
            if (!self->isBrokenOff_) engine::scheduler().post(complete);
        });
    } catch (const std::system_error& error) {
        engine::log::error("A web request could not be started: ", error.what());
        // Here the completion is not called, so the caller has to act on the null.
        return nullptr;
    }
    return engine::pooled(loader);
}

JsonWebLoader* JsonWebLoader::loadJSONSynchronous(std::string address) {
    const auto loader = engine::make<JsonWebLoader>(std::move(address), kTimeOut);
    loader->load();
    return loader->answer_ ? engine::pooled(loader) : nullptr;
}

const cJSON* JsonWebLoader::getResultJSON() {
    if (worker_.joinable()) worker_.join();
    return answer_;
}

// The exchange leaves null behind, so a second call deletes nothing. Pointers handed out earlier
// are invalid afterwards.
void JsonWebLoader::freeResultJSON() { cJSON_Delete(answer_.exchange(nullptr)); }

void JsonWebLoader::breakOff() {
    // Set before the wake-up, or a woken worker could miss it and go back to waiting. A wake-up
    // sent before the worker polls is not lost: the next poll returns at once.
    isBrokenOff_ = true;
    curl_multi_wakeup(transfers_);
    if (worker_.joinable()) worker_.join();
}

void JsonWebLoader::load() {
    std::string body;
    if (!download(body)) return;
    cJSON* const answer = parse(body);
    if (!answer) engine::log::info("A web service's answer is no JSON");
    answer_ = answer;
}

bool JsonWebLoader::download(std::string& body) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* const request = handle.get();
    if (!request) return false;
    startWebTransfer(request, address_);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut_.count()));
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // or breaking off would wait for a slow name look-up
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);

    if (curl_multi_add_handle(transfers_, request) != CURLM_OK) return false;
    int running = 0;
    // Each pass moves the transfer on, then sleeps until there is traffic, a wake-up or one second
    // has passed. `running` drops to 0 when the transfer ends, well or badly.
    while (!isBrokenOff_ && curl_multi_perform(transfers_, &running) == CURLM_OK && running > 0) {
        if (curl_multi_poll(transfers_, nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) break;
    }
    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(transfers_, &queued);
    // There is no message when the loop was left early, which counts as aborted. The result is
    // copied now because removing the handle invalidates the message. The handle in turn must be
    // removed before its unique_ptr cleans it up.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(transfers_, request);

    if (result != CURLE_OK && !isBrokenOff_) engine::log::info("A web request failed: ", curl_easy_strerror(result));
    return result == CURLE_OK;
}
