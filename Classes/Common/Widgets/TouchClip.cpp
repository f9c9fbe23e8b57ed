/*
 * Walks up from a node's parent and lets the nearest TouchClip alone decide; without one, nothing
 * is clipped.
 */
#include "Common/Widgets/TouchClip.h"

#include "engine/scene/Node.h"

using namespace engine;

bool isClippedAway(const Node& node, const Touch& touch) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* clip = dynamic_cast<const TouchClip*>(above)) return !clip->admitsTouch(touch);
    }
    return false;
}
