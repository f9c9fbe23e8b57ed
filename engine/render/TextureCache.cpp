/*
 * Turns image files into textures kept by full path, either at once or through a background
 * thread. A request goes from name to path, then to the stored texture or to reading and decoding,
 * and store() makes the texture from the result. The background thread reads, decodes and
 * premultiplies; the scheduler carries the image back, and asynchronous callers are answered
 * through a further posted task. A null entry marks a file that failed.
 */
#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

/// Runs jobs in order on a thread of its own. Its end waits for the job in hand and drops the rest.
class Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock, or the worker could miss the notice between its test and its
            // wait.
            stopping_ = true;
        }
        changed_.notify_one();
        thread_.join();
    }

    void add(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        changed_.notify_one();
    }

private:
    std::function<void()> nextJob() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tested before the queue, so waiting jobs are dropped; the empty function ends the
        // thread's loop.
        if (stopping_) return nullptr;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    // Declared last, because the thread starts at once and uses the members above.
    std::thread thread_{[this] {
        while (const auto job = nextJob()) job();
    }};
};

/// Unlike a service it is destroyed at exit, so that nothing is being decoded while the libraries shut down.
Worker& decoder() {
    static Worker worker;
    return worker;
}

std::optional<Image> readPremultiplied(const std::string& path) {
    const auto bytes = files().read(path);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (image) image->premultiply();
    return image;
}

}  // namespace

Texture* TextureCache::load(std::string_view name) {
    const std::string* path = locate(name);
    if (!path) return nullptr;
    if (const auto found = textures_.find(*path); found != textures_.end()) return found->second;
    return store(*path, readPremultiplied(*path));
}

void TextureCache::loadAsync(std::string_view name, Callback<Texture*> done) {
    ++pendingCount_;
    const std::string* path = locate(name);
    if (!path || textures_.contains(*path)) return answer(std::move(done), path ? textures_[*path] : nullptr);

    auto& waiting = waiting_[*path];
    waiting.push_back(std::move(done));
    // Only the first request for a path starts a decode: three made before it ends give one decode
    // and three answers.
    if (waiting.size() > 1) return;
    // The path is copied, as paths_ may be cleared before the job runs. The image is read while
    // the inner function is being made, hence still on the worker's thread.
    decoder().add([this, file = *path] {
        scheduler().post([this, file, image = readPremultiplied(file)] { finishDecoding(file, image); });
    });
}

void TextureCache::removeUnused() {
    // A count of one means that only the cache holds the texture; an answer still on its way holds
    // another reference.
    std::erase_if(textures_, [](const auto& entry) { return !entry.second || entry.second->referenceCount() == 1; });
    std::erase_if(paths_, [this](const auto& entry) { return !textures_.contains(entry.second); });
}

const std::string* TextureCache::locate(std::string_view name) {
    const unsigned revision = files().revision();
    if (std::exchange(pathsRevision_, revision) != revision) paths_.clear();
    if (const auto found = paths_.find(name); found != paths_.end()) return &found->second;
    std::string path = files().fullPath(name);
    return files().exists(path) ? &paths_.emplace(name, std::move(path)).first->second : nullptr;
}

Texture* TextureCache::store(const std::string& path, const std::optional<Image>& image) {
    if (image && std::max(image->width, image->height) <= Texture::maxSide()) {
        // Backdrops, the largest pictures, are opaque: at two bytes a texel they take half the memory.
        return textures_[path] = make<Texture>(*image, image->isOpaque() ? TexelDepth::Opaque16 : TexelDepth::Full);
    }
    log::error("The image ", path, image ? " is too large" : " is damaged");
    return textures_[path] = nullptr;
}

void TextureCache::finishDecoding(const std::string& path, const std::optional<Image>& image) {
    if (!textures_.contains(path)) store(path, image);  // load() may have been quicker
    const auto waiting = waiting_.extract(path);
    for (const auto& done : waiting.mapped()) answer(done, textures_[path]);
}

void TextureCache::answer(Callback<Texture*> done, Ref<Texture> texture) {
    scheduler().post([this, done = std::move(done), texture = std::move(texture)] {
        // Lowered first, so a callback that reads pendingCount() no longer finds itself in it.
        --pendingCount_;
        done(texture);
    });
}

}  // namespace engine
