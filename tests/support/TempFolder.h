#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// The folder with a trailing slash, or a file in it.
    std::string path(std::string_view name = "") const { return path_ + std::string(name); }
    /// Makes the file and any folders above it, and gives its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};
