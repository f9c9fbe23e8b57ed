#include "Common/Diagnostics.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace {

class LoggedLines {
public:
    void writeOnce(engine::log::Level level, const std::string& line) {
        const std::lock_guard lock(mutex_);
        // Names can come from a server, so what is remembered of them is bounded.
        if (lines_.size() == kMaxLines) lines_.clear();
        if (lines_.insert(line).second) engine::log::write(level, line);
    }

    void clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    static constexpr size_t kMaxLines = 4096;

    std::mutex mutex_;
    std::set<std::string> lines_;
};

}  // namespace

void reportMissing(AssetKind kind, std::string_view name, std::string_view detail) {
    static constexpr const char* kKinds[] = {"layout", "control", "image", "sound", "text", "table", "file"};
    engine::service<LoggedLines>().writeOnce(
        engine::log::Level::Error, engine::concat("Missing ", kKinds[static_cast<int>(kind)], " \"", name, '"',
                                                  detail.empty() ? "" : ": ", detail));
}

void forgetMissing() { engine::service<LoggedLines>().clear(); }

void notBuilt(std::string_view what) {
    engine::service<LoggedLines>().writeOnce(engine::log::Level::Info, engine::concat("Not built yet: ", what));
}
