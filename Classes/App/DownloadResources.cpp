#include "App/DownloadResources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "App/DownloadFile.h"
#include "App/LoadResVersion.h"
#include "App/PlatformImpl.h"
#include "App/ServiceSettings.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kListName = "fileversion.xml";
constexpr mode_t kFolderMode = 0775;

engine::Ref<DownloadResources>& instance() { return engine::service<engine::Ref<DownloadResources>>(); }

std::string downloadBase() {
    const std::string services = serviceBaseOverride();
    return services.empty() ? LocalizedString("ExternPackUrlAndroid") : services + "/update/";
}

}  // namespace

DownloadResources* DownloadResources::getInstance() {
    if (!instance()) instance() = engine::make<DownloadResources>();
    return instance();
}

void DownloadResources::releaseInstance() {
    // A listener may be calling, in the middle of a step that would go on to queue more.
    if (const auto updater = std::exchange(instance(), nullptr)) updater->endUpdata();
    DownloadFile::releaseInstance();
}

DownloadResources::DownloadResources() : base_(downloadBase()), folder_(updateFolder()) {}

void DownloadResources::removeListener(Listener* listener) {
    if (const auto found = std::ranges::find(listeners_, listener); found != listeners_.end()) listeners_.erase(found);
}

void DownloadResources::tellListeners(auto call) {
    const engine::Ref<DownloadResources> keepAlive = this;
    for (Listener* listener : std::vector(listeners_)) {
        if (std::ranges::count(listeners_, listener) > 0) call(*listener);
    }
}

void DownloadResources::fail(ERROR_CODE code) {
    state_ = State::Failed;
    engine::log::info("The update cannot start: error ", static_cast<int>(code));
    tellListeners([code](Listener& listener) { listener.onError(code); });
}

void DownloadResources::run() {
    DownloadFile::releaseInstance();  // an earlier run's answers must not be counted in this one
    state_ = State::Idle;
    finished_ = queued_ = failed_ = retries_ = 0;
    if (PlatformImpl::getInstance()->requestRemainSpace() < kLeastFreeSpace) return fail(ERROR_CODE::TooLittleSpace);

    deleteFile(folder_ + kListName);
    creatfolder(folder_ + ".nomedia/");
    LoadResVersion::getInstance()->initialize();
    DownloadFile::shareDownloadFile()->downloadFileAsync(base_ + kListName, folder_ + kListName,
                                                         {this, &DownloadResources::loadConfig});
}

void DownloadResources::loadConfig(const DownloadTask& response) {
    if (response.isUnderWay()) return;
    if (!response.isComplete() || !ResUpdataVersion::getInstance()->initialize(response.path)) {
        return fail(ERROR_CODE::NoVersionList);
    }
    loadQueue();
}

void DownloadResources::beginUpdata() {
    state_ = State::Updating;
    tasks_.clear();
    for (const auto& [name, version] : ResUpdataVersion::getInstance()->getUpdataMap()) {
        const bool isCurrent = version == LoadResVersion::getInstance()->getVersion(name) && hasFile(folder_ + name);
        if (!isCurrent) tasks_.push_back({name, version});
    }
    failed_ = 0;
    queued_ = finished_ + static_cast<int>(tasks_.size());
    if (!tasks_.empty()) return begindownload();
    tellListeners([](Listener& listener) { listener.onLoad(0, 0, 0, 0); });
}

void DownloadResources::begindownload() {
    for (const Taskpar& task : tasks_) {
        const std::string draft = folder_ + task.src + ".tmp";
        deleteFile(draft);
        creatfolder(draft);
        DownloadFile::shareDownloadFile()->downloadFileAsync(base_ + task.src, draft,
                                                             {this, &DownloadResources::updating}, task);
    }
}

void DownloadResources::updating(const DownloadTask& response) {
    if (!response.isUnderWay()) ++(install(response) ? finished_ : failed_);
    tellListeners(
        [&](Listener& listener) { listener.onLoad(finished_, queued_, response.downloaded, response.total); });

    if (state_ != State::Updating || failed_ == 0 || finished_ + failed_ < queued_) return;
    if (retries_++ < retryLimit) return loadQueue();
    state_ = State::Failed;
    engine::log::info("The update gives up with ", failed_, " of its files missing");
}

bool DownloadResources::install(const DownloadTask& response) {
    const auto& task = std::any_cast<const Taskpar&>(response.userData);
    if (!response.isComplete()) return false;
    // The record lets go of the old file before it goes, so that a kill in between leaves no version claimed for a
    // file that does not have it.
    LoadResVersion& record = *LoadResVersion::getInstance();
    record.deleteSrc(task.src);
    if (!renameFile(response.path, folder_ + task.src)) return false;
    record.writeSrc(task.src, task.version);
    return true;
}

void DownloadResources::creatfolder(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), kFolderMode);
    }
}

bool DownloadResources::hasFile(const std::string& path) { return LoadResVersion::hasFile(path); }

void DownloadResources::deleteFile(const std::string& path) { LoadResVersion::deleteFile(path); }

bool DownloadResources::renameFile(const std::string& source, const std::string& destination) {
    return std::rename(source.c_str(), destination.c_str()) == 0;
}
