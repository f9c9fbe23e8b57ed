#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "Element.h"

namespace assets {

class Templates;

std::string readFile(const Path& file);
/// Makes the folders above it too. A reader sees the old bytes or the new, never a part.
void writeFile(const Path& file, std::string_view bytes);
/// The SHA-256 of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);
/// Runs the jobs 0 to count - 1 on all cores. If any throw, one Error tells of them all, in order.
void inParallel(size_t count, const std::function<void(size_t)>& job);

/// One run of the builder: its sources, its cache and its outputs. Any thread may call it, but for finish().
///
/// Every run declares every output; what is slow to make goes through cached().
class Build {
public:
    struct Folders {
        Path sources;
        Path output;
        Path cache;  ///< may be shared by builds that run at once; none if empty
    };

    explicit Build(Folders folders);
    ~Build();

    const Folders& folders() const { return folders_; }

    /// The files at any depth below a folder of the sources, such as "art", that end in ".svg" or the like. Sorted.
    std::vector<Path> sources(std::string_view folder, std::string_view extension = "") const;
    /// The root element of an XML source, with its templates expanded.
    Element expand(const Path& file) const;
    /// A digest of all that expand() would read: a cache key that spares the expanding.
    std::string fingerprint(const Path& file) const;

    /// The bytes that `make` gave for this key, now or in an earlier run. The key, of any length, must hold all that
    /// they depend on, and a version that is raised when the code that makes them changes.
    std::string cached(std::string_view key, const std::function<std::string()>& make) const;

    /// Declares a file of the output, such as "Audio/click.wav", and writes it unless it is already so.
    /// A name given twice is an error.
    void output(const std::string& name, std::string_view bytes, const Place& source);
    /// Removes the outputs of earlier runs that this one has not declared.
    void finish();

private:
    Folders folders_;
    std::unique_ptr<const Templates> templates_;
    std::string sharedDigest_;
    std::mutex mutex_;
    std::map<std::string, Place> outputs_;
};

}  // namespace assets
