#pragma once

#include <string>
#include <string_view>

// Icons and lettering as SVG path data, so that no picture depends on the fonts that a machine would choose.
// Any thread may call these. What a font lacks throws `std::runtime_error`.

namespace assets {

/// The icon of that name, in a square of `size` around (x, y).
std::string iconOutline(const std::string& name, double x, double y, double size);

struct Lettering {
    double x = 0, y = 0;  ///< y is the baseline
    double size = 16;
    bool bold = false;
    double anchor = 0;   ///< the share of the text that lies left of x
    double spacing = 0;  ///< added between letters
};

std::string letteringOutline(std::string_view text, const Lettering& style);

}  // namespace assets
