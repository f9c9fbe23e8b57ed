/*
 * Keeps a row's attributes in one vector, sorted by name and without duplicates. That order is
 * kept by set alone, and the numeric reads parse whatever text finds.
 */
#include "SourceCtrl/PropertyMap.h"

#include <algorithm>

#include "engine/core/Parse.h"

namespace {

// Handed out by reference on a miss, so it has to outlive the call.
const std::string kNoText;

}  // namespace

const std::string& PropertyMap::text(std::string_view name) const {
    // Rows are short and most names differ in length, so a scan beats hashing or bisecting.
    for (const auto& [key, value] : attributes_) {
        if (key == name) return value;
    }
    return kNoText;
}

int PropertyMap::integer(std::string_view name) const { return engine::parseInt(text(name)); }

float PropertyMap::real(std::string_view name) const { return engine::parseFloat(text(name)); }

void PropertyMap::set(std::string_view name, std::string value) {
    // Finds the first name that is not less than the new one: with "a" and "c" present, "b" goes
    // in at index 1. An insertion may move the other attributes, so references from text must not
    // be held across it.
    const auto place = std::partition_point(attributes_.begin(), attributes_.end(),
                                            [name](const Attribute& attribute) { return attribute.first < name; });
    if (place != attributes_.end() && place->first == name) {
        place->second = std::move(value);
    } else {
        attributes_.emplace(place, name, std::move(value));
    }
}
