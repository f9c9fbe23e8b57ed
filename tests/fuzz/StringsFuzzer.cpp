/*
 * Parses the input as a strings file and aborts if a key spans lines or an entry is as long as its
 * source.
 */
#include <cstdint>
#include <cstdlib>

#include "Common/LocalizedString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& [key, text] : parseStringsFile({reinterpret_cast<const char*>(data), size})) {
        if (key.find('\n') != std::string::npos || key.size() + text.size() >= size) std::abort();
    }
    return 0;
}
