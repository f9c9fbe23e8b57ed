/*
 * Plays frame-by-frame effects on scene nodes, as described by rows of the FightAnimation table. A
 * row becomes a sprite placed on the node and an action for one pass of its frames, which is then
 * run either once after a delay or for ever. Frames are fetched by numbered names through the
 * general picture lookup, so a missing one shows the fallback picture and the animation keeps its
 * length.
 */
#include "Common/BaseAnimate.h"
#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/actions/Actions.h"
#include "engine/core/Parse.h"

using namespace engine;

namespace {

/// An effect that plays once covers the node's own pictures.
constexpr int kEffectZOrder = 2;

/// An effect's sprite, in its place on a node, and one pass of its frames.
struct Effect {
    // A plain pointer that owns nothing; by the time the caller gets it, the sprite is already a
    // child of the node.
    BaseAnimate* sprite;
    Ref<Action> pass;  ///< null for a row without frames
    // The length of one pass, taken from the row even if it has no frames.
    float seconds;
};

// Both checks come before anything is created, so an empty result means that the node was left as
// it was. A null node is passed over quietly, a missing row is reported.
std::optional<Effect> addEffect(AnimateType type, Node* node, Point point, int zOrder) {
    if (!node) return std::nullopt;
    const PropertyMap& row = tables().FindPropertyMap(Table::FightAnimation, static_cast<int>(type));
    if (row.empty()) {
        reportMissing(AssetKind::Table, concat("FightAnimation row ", type));
        return std::nullopt;
    }
    BaseAnimate* sprite = BaseAnimate::create();
    if (const std::string& center = row.text("Center"); !center.empty()) sprite->setAnchor(parsePoint(center));
    // The row's position is an offset from the caller's point: (10, -5) with the point (100, 50)
    // puts the sprite at (110, 45).
    sprite->setPosition(parsePoint(row.text("Position")) + point);
    node->addChild(sprite, zOrder);

    const float seconds = parseFloat(row.text("DelayTime"));
    return Effect{
        sprite, QylUtils::animateWithPrefixAndDelay(row.text("AnimationName"), row.integer("FrameNum"), seconds, true),
        seconds};
}

}  // namespace

SpriteFrame* QylUtils::spriteFrameByPrefixAndIndex(std::string_view prefix, int index) {
    // Names count from 1 and are padded to two digits, so index 0 of "boom" asks for
    // "boom_01.png".
    return createIconSprite(formatText("%s_%02d.png", prefix, index + 1));
}

std::vector<Ref<SpriteFrame>> QylUtils::spriteFramesWithPrefix(std::string_view prefix, int count) {
    std::vector<Ref<SpriteFrame>> frames;
    for (int index = 0; index < count; ++index) {
        SpriteFrame* frame = spriteFrameByPrefixAndIndex(prefix, index);
        // Null means that even the fallback picture is missing; the frames found so far are kept.
        if (!frame) break;
        frames.emplace_back(frame);
    }
    return frames;
}

Ref<Action> QylUtils::animateWithPrefixAndDelay(std::string_view prefix, int count, float delay, bool delayIsTotal,
                                                int loops) {
    auto frames = spriteFramesWithPrefix(prefix, count);
    if (frames.empty()) return nullptr;
    // Divides by the frames really found, not by count, so that the pass keeps its total length:
    // 0.5 seconds over 5 frames is 0.1 each. The check above rules out a division by zero, and the
    // size has to be read before the frames are moved away.
    const float secondsPerFrame = delayIsTotal ? delay / frames.size() : delay;
    return actions::animate(std::move(frames), secondsPerFrame, loops);
}

float QylUtils::animateAtNode(AnimateType type, float startDelay, Node* node, Point point, const Callback<>& endCall,
                              bool flipX, bool flipY, Weak<BaseAnimate>* effectOut) {
    const auto effect = addEffect(type, node, point, kEffectZOrder);
    if (!effect) return 0;
    // Whoever takes the sprite this way also has to remove it, as the sequence below then has no
    // step that does so.
    if (effectOut) *effectOut = effect->sprite;
    effect->sprite->setFlippedX(flipX);
    effect->sprite->setFlippedY(flipY);
    // Without frames it still takes its time, which callers have planned with.
    effect->sprite->runAction(actions::sequence(actions::delay(startDelay),
                                                effect->pass ? effect->pass : actions::delay(effect->seconds),
                                                effectOut ? nullptr : actions::removeSelf(), actions::call(endCall)));
    // The moment at which the end call falls due: a delay of 0.2 and a pass of 0.8 seconds give
    // 1.0.
    return effect->seconds + startDelay;
}

BaseAnimate* QylUtils::animateAtNodeRepeat(AnimateType type, Node* node, Point point) {
    const auto effect = addEffect(type, node, point, 0);
    if (!effect) return nullptr;
    effect->sprite->runAction(actions::repeatForever(effect->pass));
    return effect->sprite;
}
