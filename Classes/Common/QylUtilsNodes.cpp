/*
 * Finds pictures by name, shades nodes grey, clips drawing to boxes, and does small geometry and
 * movement jobs for scene nodes. A picture is sought in the frame cache first and then among the
 * textures; a missing one gets a fallback frame whose type still gives it away later. The grey
 * shader is shared through the engine's shader table under one key. Clip boxes lie on a shared
 * stack, so pushes and pops have to be paired.
 */
#include <deque>

#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {

constexpr std::string_view kFallbackImage = "icon_close.png";

constexpr const char* kGrayShader = "GrayEffect";
// The output takes its alpha from the texture and leaves v_fragmentColor out, which is why tint
// and opacity have no effect. Pure red comes out as a grey of 0.299.
constexpr std::string_view g_pszGrayModeFragSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float gray = dot(color.rgb, vec3(0.299, 0.587, 0.114));  // the NTSC luma weights
    gl_FragColor = vec4(gray, gray, gray, color.a);
})";

/// Stands in for a missing picture. Its type tells it from a real one once it is cached under that name.
struct FallbackFrame : SpriteFrame {
    using SpriteFrame::SpriteFrame;
};

/// What a push has changed, and puts back when it goes.
struct SScissorStatus {
    explicit SScissorStatus(const Rect& box) : scissor(box) {}

    ScissorScope scissor;
    // Declared after the scissor and therefore destroyed before it: the matrix is restored first,
    // then the box is lifted.
    MatrixScope matrix;
};

using ClipStack = std::deque<SScissorStatus>;

// Leaves the frame cache alone; whether the frame is stored there is up to the caller. Null means
// that the fallback image could not be loaded either.
Ref<SpriteFrame> loadFrame(std::string_view name) {
    if (Texture* texture = textures().load(name)) return make<SpriteFrame>(*texture);
    reportMissing(AssetKind::Image, name);
    if (Texture* texture = textures().load(kFallbackImage)) return make<FallbackFrame>(*texture);
    return nullptr;
}

Shader* grayShader() {
    // A reference into the table, so that the shader compiled below is stored there and found by
    // the next call.
    Ref<Shader>& shader = shaders()[kGrayShader];
    if (!shader) shader = Shader::compile(g_pszGrayModeFragSource);
    return shader;
}

bool isBatch(const Node* node) { return dynamic_cast<const SpriteBatch*>(node); }

}  // namespace

SpriteFrame* QylUtils::createIconSprite(std::string_view name) {
    if (SpriteFrame* cached = spriteFrames().find(name)) return cached;
    const Ref<SpriteFrame> frame = loadFrame(name);
    // The fallback may still exist as a cached frame even if it cannot be loaded as an image.
    if (!frame) return spriteFrames().find(kFallbackImage);
    // A fallback is stored under the missing name too, so later calls find it at once and the name
    // is not reported again.
    spriteFrames().add(name, frame);
    return frame;
}

Sprite* QylUtils::createSprite(std::string_view name) {
    Ref<SpriteFrame> frame = spriteFrames().find(name);
    // Unlike createIconSprite, this does not cache the frame, so a missing picture is reported
    // anew for each sprite until something else caches the name.
    if (!frame) frame = loadFrame(name);
    if (!frame) frame = spriteFrames().find(kFallbackImage);
    return create<Sprite>(frame);
}

bool QylUtils::hasImage(std::string_view name) {
    const SpriteFrame* cached = spriteFrames().find(name);
    // A cached fallback means that the name has no picture. For a name not yet cached the texture
    // is loaded directly, going round loadFrame and its report.
    return cached ? !dynamic_cast<const FallbackFrame*>(cached) : textures().load(name) != nullptr;
}

Rect QylUtils::spriteFrameRect(const SpriteFrame* frame) { return frame ? frame->trimmedArea() : Rect(); }

std::string QylUtils::getResourceIcon(int type, bool& found) {
    static constexpr const char* kNames[] = {"gold", "mallpoint", "metal", "he3", "vouchers"};
    const bool known = type >= 0 && type < std::ssize(kNames);
    if (known) found = true;
    return concat("resource_", known ? kNames[type] : "mallpoint", "_big.png");
}

void QylUtils::setSpriteGrayMode(Node* node, bool gray) {
    if (node) node->setShader(gray ? grayShader() : nullptr);
}

void QylUtils::setScale9SpriteGrayMode(Node* node, bool gray) {
    if (!node) return;
    // Looks only at direct children and shades the batches among them; the node itself keeps its
    // shader.
    for (Node* child : node->children()) {
        if (isBatch(child)) setSpriteGrayMode(child, gray);
    }
}

void QylUtils::setNodeGrayMode(Node* node, bool gray) {
    if (!node) return;
    // Nodes without a texture are not shaded, but their children are still visited.
    if (dynamic_cast<Textured*>(node)) setSpriteGrayMode(node, gray);
    for (Node* child : node->children()) {
        // The walk ends at a batch: it takes the shader itself, and its children are not visited.
        if (isBatch(child)) {
            setSpriteGrayMode(child, gray);
        } else {
            setNodeGrayMode(child, gray);
        }
    }
}

void QylUtils::resetGrayModeShader() {
    if (shaders().erase(kGrayShader)) grayShader();
}

void QylUtils::pushScissor(Point from, Point to) {
    const Point extent = to - from;
    // The extent loses its fractions: from (10, 10) to (110.7, 60.2) gives a box of 100 by 50. The
    // entry is built in place, and a deque does not move its other elements when it grows at the
    // end, so no scope is ended early.
    service<ClipStack>().emplace_back(Rect(from, {std::abs(std::trunc(extent.x)), std::abs(std::trunc(extent.y))}));
}

void QylUtils::popScissor() {
    // Dropping the entry is what undoes the push, through the destructors of its scopes. A pop
    // without a push does nothing.
    if (auto& stack = service<ClipStack>(); !stack.empty()) stack.pop_back();
}

Size QylUtils::getContentSizeScaled(const Node* node) {
    Size size = node ? node->contentSize() : Size();
    // Multiplies upwards from the node itself: a width of 100 under scales of 0.5 and, in the
    // parent, 3 gives 150. A null node gives the default size.
    for (; node; node = node->parent()) size = {size.width * node->scaleX(), size.height * node->scaleY()};
    return size;
}

void QylUtils::scaleRectRelativeToCenter(Rect& rect, float scaleX, float scaleY) {
    const Size size{rect.size.width * scaleX, rect.size.height * scaleY};
    // The centre is read from the old rectangle before it is overwritten: 100 by 50 at (0, 0),
    // scaled by 2, becomes 200 by 100 at (-50, -25).
    rect = {rect.center() - size.center(), size};
}

float QylUtils::getFrameScale() {
    if (view().scale() != 1) return 1;
    const Size frame = view().frameSize();
    // The smaller ratio lets the whole layout fit: a window of 1920 by 1080 gives 2 and 1.6875, so
    // 1.6875 is used.
    return std::min(frame.width / kLayoutSize.width, frame.height / kLayoutSize.height);
}

Size QylUtils::getSizeByRel(Size base, Size rel, Size ref) {
    return {getSizeXByRel(base.width, rel.width, ref.width), getSizeYByRel(base.height, rel.height, ref.height)};
}

Point QylUtils::getPosByRel(Point base, Point rel, Size ref) {
    return {getPosXByRel(base.x, rel.x, ref.width), getPosYByRel(base.y, rel.y, ref.height)};
}

void QylUtils::DoMoveAction(Point from, Point to, Node* node, float seconds, const Callback<>& endCall) {
    if (!node) return;
    // Ends every action of the node, not just moves; the end call of an earlier move that is still
    // under way is dropped with it.
    node->stopAllActions();
    // Has to come before the move, which is relative and reaches `to` only if it starts at `from`.
    node->setPosition(from);
    node->runAction(actions::sequence(actions::moveBy(seconds, to - from), actions::call(endCall)));
}
