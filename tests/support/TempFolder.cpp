/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with its contents
 * at the end.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_((fs::temp_directory_path() / "orvanta-XXXXXX").string()) {
    // mkdtemp fills in the X's in place and needs them last, so the slash follows afterwards.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}
