#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The attributes of a table's row or sub-row. One that is absent reads as the empty text, or 0.
class PropertyMap {
public:
    using Attribute = std::pair<std::string, std::string>;

    const std::string& text(std::string_view name) const;
    int integer(std::string_view name) const;
    float real(std::string_view name) const;
    /// Whether the attribute is there and not empty.
    bool has(std::string_view name) const { return !text(name).empty(); }
    /// True for the row of a look-up that missed.
    bool empty() const { return attributes_.empty(); }

    /// The attributes in the order of their names.
    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }

    void set(std::string_view name, std::string value);

private:
    std::vector<Attribute> attributes_;
};

/// Rows by ascending key, to be walked as `for (const auto& [key, row] : index)`.
using RowIndex = std::map<int, const PropertyMap&>;
/// The sub-rows of each first key.
using SubRowIndex = std::map<int, RowIndex>;

/// What a look-up gives when it misses.
inline const PropertyMap NULL_MAP;
inline const RowIndex NULL_FIRST_PROPERTY;
