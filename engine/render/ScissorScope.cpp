/*
 * Narrows the renderer's scissor box while a scope object lives and restores the earlier one
 * afterwards, so nested scopes must end in reverse order.
 */
#include "engine/render/ScissorScope.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
    // Boxes that only touch, such as x from 0 to 10 and from 10 to 20, share nothing.
    return left < right && bottom < top ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
}

}  // namespace

ScissorScope::ScissorScope(const Rect& world) : enclosing_(renderer().scissor()) {
    const PixelRect box = renderer().toPixels(world);
    renderer().setScissor(intersection(box, enclosing_.value_or(box)));
}

ScissorScope::~ScissorScope() { renderer().setScissor(enclosing_); }

}  // namespace engine
