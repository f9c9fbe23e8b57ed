#include "Common/Layout/ElementKind.h"
#include "Common/Widgets/PopupLayer.h"

namespace {

engine::Node* buildPopupLayer(Element& element) {
    auto* layer = PopupLayer::create();
    if (element.attributes.flag("Topmost").value_or(true)) element.priority = kTopmostPopupPriority;
    layer->setPriority(element.priority);
    layer->setTouchFullMode(element.attributes.flag("TouchFullMode").value_or(true));
    return layer;
}

constexpr ElementKind kKinds[] = {
    {.name = "PopupLayer", .build = buildPopupLayer},
};

}  // namespace

std::span<const ElementKind> inputElements() { return kKinds; }
