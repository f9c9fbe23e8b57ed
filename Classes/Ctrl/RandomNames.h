#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Makes up names for new players, each from a first and a second part.
class RandomNames {
public:
    RandomNames() = default;
    /// The text is a list with commas: "first name", the first parts, "second name", the second parts.
    explicit RandomNames(std::string_view text);

    /// A part of which there are none is left out.
    std::string draw() const;

private:
    std::vector<std::string> firstParts_, secondParts_;
};
