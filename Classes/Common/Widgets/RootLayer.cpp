/*
 * Keeps a weak reference to one node, so that it reads as null once the node has gone.
 */
#include "Common/Widgets/RootLayer.h"

#include "engine/scene/Node.h"

namespace {

engine::Weak<engine::Node>& root() {
    static engine::Weak<engine::Node> layer;
    return layer;
}

}  // namespace

engine::Node* rootLayer() { return root().get(); }

void setRootLayer(engine::Node* layer) { root() = layer; }
