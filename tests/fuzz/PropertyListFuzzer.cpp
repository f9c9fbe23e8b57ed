#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace {

/// Asks every node for everything, as a reader who expects another shape would.
void readAll(const engine::Value& value) {
    value.toInt();
    value.toFloat();
    value.toBool();
    for (const auto& item : value.items()) readAll(item);
    for (const auto& entry : value.entries()) readAll(value[entry.first]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::log::setSink([](auto, auto) {});
    if (const auto root = engine::parsePropertyList({reinterpret_cast<const char*>(data), size})) readAll(*root);
    return 0;
}
