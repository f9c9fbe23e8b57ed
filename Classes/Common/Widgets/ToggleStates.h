#pragma once

#include <string>

/// The states of a toggle, and the one it is in. State 0 of "tab" shows "tab_01.png", and there
/// are as many states as such pictures in a row.
struct ToggleStates {
    ToggleStates() = default;
    explicit ToggleStates(std::string_view framePrefix);

    static std::string frameName(std::string_view prefix, int index);
    std::string frameName() const { return frameName(prefix, index); }
    int next() const { return count > 0 ? (index % count + 1) % count : 0; }

    std::string prefix;
    int count = 0;
    int index = 0;
};
