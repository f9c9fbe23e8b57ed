#include "tests/support/game/Wire.h"

#include <ostream>

#include "Common/Format.h"

// Overwrites bytes in place and refuses a field that would lengthen the message.
Wire& Wire::put(size_t offset, const void* data, size_t size) {
    if (offset + size > bytes.size()) throw std::out_of_range("a field lies beyond its message");
    bytes.replace(offset, size, static_cast<const char*>(data), size);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const Wire& wire) {
    // A space opens each group of four bytes, as in " 08000201 05".
    for (size_t i = 0; i < wire.bytes.size(); ++i) out << formatText(i % 4 ? "%02X" : " %02X", uint8_t(wire.bytes[i]));
    return out;
}
