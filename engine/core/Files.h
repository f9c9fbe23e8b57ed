#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Finds and reads the application's files, and knows where it may write. Safe on any thread.
class Files {
public:
    void setAssetRoot(std::string_view folder);
    std::string assetRoot() const;

    /// The folder for the player's own files, with a trailing slash.
    std::string writablePath() const;
    void setWritablePath(std::string_view folder);

    /// The folders that are tried in order, before the asset root itself. Each is relative to the
    /// asset root, absolute, or empty for the root.
    void setSearchPaths(std::vector<std::string> folders);
    std::vector<std::string> searchPaths() const;
    /// Changes whenever the asset root or the search paths are set, for those who remember full paths.
    unsigned revision() const { return revision_; }

    /// Where the file lies. An absolute name, and one that is found nowhere, come back unchanged,
    /// so resolving a result again never changes it.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// The whole file; nothing, and no log line, when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::optional<std::string> find(std::string_view name) const;

    mutable std::mutex mutex_;
    std::string assetRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::atomic<unsigned> revision_ = 0;
};

inline Files& files() { return service<Files>(); }

/// Replaces the file, making its folder if need be, so that a crash at any moment leaves either the
/// old or the new one whole. A failure is logged.
bool writeFileAtomically(const std::string& path, std::string_view bytes);
/// Clears away what crashes in the middle of such writes have left beside the file.
void removeAbandonedDrafts(const std::string& path);

}  // namespace engine
