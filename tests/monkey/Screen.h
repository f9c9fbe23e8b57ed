#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// What a player could touch on the screen now.
struct Control {
    /// The same for the same control whenever it is shown: the layout it belongs to, its kind and its words.
    std::string name;
    engine::Point place;  ///< where a finger would land, inside the window
    bool takesText = false;
    std::string dialog;     ///< the kind of the dialog it belongs to, if any
    bool wayOut = false;    ///< a close or back button, or a cancel, which a player takes to leave
    bool labelled = false;  ///< a button with words of its own, not a field or a whole panel
};

/// The controls that are on show, enabled and listening, with a place inside the window, from the bottom up.
std::vector<Control> controlsOnScreen();

/// The kind of each dialog on show, such as "BuildUpgradeInfo".
std::vector<std::string> dialogsOnScreen();

/// The name of a class, as it is written in the code.
std::string kindOf(const engine::Node& node);
