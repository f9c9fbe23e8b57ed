#pragma once

#include <string>

namespace engine {
class Node;
}

/// Stands for a portrait that has not been chosen yet.
inline constexpr const char* kRandomPortraitImage = "SmallCommandRandom.png";

/// The image of a head portrait. Empty when the table has no such head.
std::string Portrait_GetPortrait(int headId, bool large);

/// Opens the chooser of the player's portrait over that node, unless one is open already.
void Portrait_PopUp(engine::Node* parent);
/// Opens the chooser as a full-screen dialog. Tells whether a dialog is on show afterwards.
bool Portrait_Show();
