/*
 * Reads sources, shares work among threads, and writes outputs while keeping track of their names.
 * The constructor turns the shared XML files into templates and folds their bytes into one digest.
 * expand() uses those templates and fingerprint() that digest, so a change in a shared file
 * changes the keys made from it. output() records each name in a map under a lock. finish() reads
 * the map without the lock and removes what is not in it, so it must run after the last output()
 * has returned.
 */
#include "Build.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "Templates.h"
#include "Text.h"

namespace assets {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> tryToRead(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // A missing file gives an empty result here instead of an exception, so cached() and output()
    // can treat it as "not there yet".
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

std::string readFile(const Path& file) {
    if (auto bytes = tryToRead(file)) return std::move(*bytes);
    throw Error({file}, "cannot be read");
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies in the same folder as its target, so the rename replaces the old file in one
    // step. The thread id in its name keeps threads that write the same file at once from sharing
    // a draft.
    const Path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the test below, before the old file
    // is replaced.
    stream.close();
    if (!stream) throw Error({file}, "cannot be written");
    fs::rename(draft, file);
}

std::string digest(std::string_view bytes) {
    unsigned char sum[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum);
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const auto byte : sum) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, so every slot of failures has a
        // single writer and needs no lock.
        for (size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread works too, hence the + 1: 3 jobs on 8 cores start 2 threads. If the
    // number of cores is unknown and given as 0, none start and the caller does every job.
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
    for (auto& worker : workers) worker.join();

    std::string report;
    // An empty message is found in any report, so jobs that succeeded add nothing. A message that
    // the report already contains is left out as well.
    for (const auto& failure : failures)
        if (report.find(failure) == report.npos) report += (report.empty() ? "" : "\n") + failure;
    if (!report.empty()) throw Error(report);
}

Build::Build(Folders folders) : folders_(std::move(folders)) {
    std::vector<Element> shared;
    for (const auto& file : sources("shared", ".xml")) {
        const auto xml = readFile(file);
        // Each step hashes the digest so far together with the next file, so the order counts. It
        // is the same in every run because sources() sorts.
        sharedDigest_ = digest(sharedDigest_ + xml);
        shared.push_back(parseXml(xml, file));
    }
    templates_ = std::make_unique<Templates>(std::move(shared));
}

Build::~Build() = default;

std::vector<Path> Build::sources(std::string_view folder, std::string_view extension) const {
    std::vector<Path> files;
    if (!fs::is_directory(folders_.sources / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folders_.sources / folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(extension) && !name.starts_with('.')) files.push_back(entry);
    }
    std::ranges::sort(files);
    return files;
}

Element Build::expand(const Path& file) const { return templates_->expand(parseXml(readFile(file), file)); }

std::string Build::fingerprint(const Path& file) const {
    return digest(ORVANTA_BUILDER_DIGEST + sharedDigest_ + readFile(file));
}

std::string Build::cached(std::string_view key, const std::function<std::string()>& make) const {
    if (folders_.cache.empty()) return make();
    // Hashing the key gives a file name of fixed length, whatever characters the key holds.
    const Path file = folders_.cache / digest(key);
    // A file that cannot be read counts as a miss. Two threads that miss on the same key both call
    // make(), and the later rename wins.
    if (auto bytes = tryToRead(file)) return std::move(*bytes);
    auto bytes = make();
    writeFile(file, bytes);
    return bytes;
}

void Build::output(const std::string& name, std::string_view bytes, const Place& source) {
    // Refusing these parts keeps a name such as "../a.png" from leaving the output folder.
    for (const auto part : split(name, '/'))
        if (part.empty() || part == "." || part == "..") throw Error(source, inQuotes(name) + " is no name for a file");
    {
        const std::lock_guard lock(mutex_);
        if (const auto [first, isNew] = outputs_.emplace(name, source); !isNew)
            throw Error(source, inQuotes(name) + " is also made by " + first->second.text());
    }
    // This runs outside the lock, so threads can write different files at once. A file with the
    // same bytes is left alone and keeps its time of change.
    if (tryToRead(folders_.output / name) != bytes) writeFile(folders_.output / name, bytes);
}

void Build::finish() {
    fs::create_directories(folders_.output);
    // The whole list is gathered first, so that removing files does not disturb the iteration.
    std::vector<Path> found(fs::recursive_directory_iterator(folders_.output), {});
    std::ranges::reverse(found);  // a folder after what it holds
    for (const auto& path : found) {
        // Emptiness is tested when the folder's turn comes: once the last stale file in "Audio" is
        // gone, "Audio" goes too.
        const bool stale =
            fs::is_directory(path) ? fs::is_empty(path) : !outputs_.contains(path.lexically_relative(folders_.output));
        if (stale) fs::remove(path);
    }
}

}  // namespace assets
