#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"

/// The files of a pack, by their paths relative to the asset root. The paths are never resolved, so
/// search paths that are added later hide nothing.
class PackFile {
public:
    /// Takes in the entries of a pack; of two with one name the later wins. False for a damaged
    /// pack, whose entries before the damage are kept.
    bool read(std::string_view bytes);

    /// The empty text when there is no such entry.
    const std::string& entry(std::string_view path) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using FileInfo = std::string;

    engine::StringMap<FileInfo> entries_;
};
