#pragma once

namespace engine {
class Node;
}

/// The layer at the root of the game, which holds the main view and the HUD, and in front of them what must cover
/// both. It stands above the widgets, so it makes itself known here when it is made.
/// Null until then, and after it has gone.
engine::Node* rootLayer();
void setRootLayer(engine::Node* root);
