#include "Common/Widgets/CustomLabelTTF.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace {

/// The eight neighbours, and the shadow twice to make it darker.
constexpr Point kBorderOffsets[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                    {1, 1},  {0, 1},   {-1, 1}, {2, -3}, {2, -3}};

}  // namespace

CustomLabelTTF* CustomLabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                                       HAlign hAlign, VAlign vAlign) {
    return engine::create<CustomLabelTTF>(text, fontName, fontSize, box, hAlign, vAlign);
}

// All copies share the label's quads and material, so together they are one draw call.
void CustomLabelTTF::visit() {
    if (!isVisible()) return;
    drawingBorder_ = true;
    for (const Point offset : kBorderOffsets) {
        const MatrixScope scope;
        renderer().translate(offset);
        Label::visit();
    }
    drawingBorder_ = false;
    Label::visit();
}

Rgba CustomLabelTTF::shownColor() const {
    return drawingBorder_ ? withAlpha(borderColor_, opacity()).premultiplied() : Label::shownColor();
}
