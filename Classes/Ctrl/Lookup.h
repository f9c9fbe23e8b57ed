#pragma once

/// What a map holds under an id, or null. The id goes by value, so that it may be a field of a packed record.
auto* findById(auto& map, int id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}
