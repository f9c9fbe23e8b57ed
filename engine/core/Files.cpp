/*
 * Resolves asset names to paths, reads whole files, and replaces files by way of a draft. find()
 * is the search behind fullPath(), exists() and read(); it holds the mutex that guards the
 * folders, while reading the contents happens after its release. writeFileAtomically() fills a
 * draft beside the target and renames it, and removeAbandonedDrafts() knows leftover drafts by the
 * same mark in their names.
 */
#include "engine/core/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::string_view kDraftMark = ".draft-";

std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    // Joining an empty part adds the trailing slash: "assets" in the current folder "/app" becomes
    // "/app/assets/".
    return (fs::absolute(folder, ignored) / "").lexically_normal().string();
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

void Files::setAssetRoot(std::string_view folder) {
    const std::lock_guard lock(mutex_);
    assetRoot_ = absoluteFolder(folder);
    // Raised while the lock is held, so whoever sees the new revision and searches again waits for
    // the new root.
    ++revision_;
}

std::string Files::assetRoot() const {
    const std::lock_guard lock(mutex_);
    return assetRoot_;
}

void Files::setWritablePath(std::string_view folder) {
    const std::lock_guard lock(mutex_);
    writablePath_ = absoluteFolder(folder);
}

std::string Files::writablePath() const {
    const std::lock_guard lock(mutex_);
    return writablePath_;
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    const std::lock_guard lock(mutex_);
    searchPaths_ = std::move(folders);
    ++revision_;
}

std::vector<std::string> Files::searchPaths() const {
    const std::lock_guard lock(mutex_);
    return searchPaths_;
}

std::optional<std::string> Files::find(std::string_view name) const {
    // An absolute name bypasses the search folders and needs no lock.
    if (name.starts_with('/')) return isFile(name) ? std::optional(std::string(name)) : std::nullopt;
    const std::lock_guard lock(mutex_);
    const fs::path root = assetRoot_;
    for (const std::string& folder : searchPaths_) {
        // Joining with an absolute folder drops the root, and an empty folder adds nothing, so one
        // expression serves each kind of search path. The first match wins, so an earlier folder
        // can override files of later ones.
        if (const fs::path path = root / folder / name; isFile(path)) return path.string();
    }
    if (const fs::path path = root / name; isFile(path)) return path.string();
    return std::nullopt;
}

std::string Files::fullPath(std::string_view name) const { return find(name).value_or(std::string(name)); }

bool Files::exists(std::string_view name) const { return find(name).has_value(); }

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    const File file(std::fopen(path->c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread() returns 0 both at the end and on an error; this check keeps a partly read file from
    // passing as whole.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The draft shares the target's folder because a rename cannot cross file systems. mkstemp()
    // replaces the X's with a unique ending, so simultaneous writers do not share a draft.
    std::string draft = concat(path, kDraftMark, "XXXXXX");
    const int descriptor = mkstemp(draft.data());
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    // Each step runs only if the one before succeeded, so a failure leaves the target untouched.
    // Empty content skips fwrite(), which would return 0 and look like a failure. fsync() must
    // come before the rename, or a crash could leave the new name on data that never reached the
    // disk.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(descriptor) == 0 &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
    if (written) return true;
    log::error("Cannot write ", path, ": ", std::generic_category().message(errno));
    // Without a descriptor mkstemp() made no file, so there is nothing to clear away.
    if (descriptor >= 0) fs::remove(draft, ignored);
    return false;
}

void removeAbandonedDrafts(const std::string& path) {
    // A younger one may belong to another copy of the program, which is still writing it.
    const auto abandonedBefore = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    // For "save.dat" the prefix is "save.dat.draft-", so drafts of other files in the folder stay.
    const std::string prefix = concat(fs::path(path).filename().string(), kDraftMark);
    std::error_code error, ignored;
    for (fs::directory_iterator entry(fs::path(path).parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix) &&
            entry->last_write_time(ignored) < abandonedBefore) {
            fs::remove(entry->path(), ignored);
        }
    }
}

}  // namespace engine
