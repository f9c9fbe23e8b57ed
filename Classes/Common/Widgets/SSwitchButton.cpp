/*
 * Joins toggle buttons into a row that acts as one switch, with layers below it that show by
 * turns. The row itself registers for touches and offers them to its segments first, then to the
 * layer on show. pressed_ remembers which segment took the touch, so that the same one hears of
 * the end. setCurSelect() keeps toggles and layers in step, and after a tap the callback runs
 * last.
 */
#include "Common/Widgets/SSwitchButton.h"

#include "Common/Widgets/TouchPriority.h"

using namespace engine;

namespace {

constexpr float kGap = 2;

}  // namespace

template <class Segment>
void SegmentedSwitch<Segment>::addSegment(Segment* segment, int index, const Titles& titles,
                                          std::string_view fallbackTitle) {
    if (!segment) return;
    // Segments 100 wide are placed at 0, 102 and 204, so a segment needs its final size before it
    // is added.
    segment->setPosition({static_cast<float>(index) * (segment->contentSize().width + kGap), 0});
    segment->setTag(index);
    segment->setLabel(index < std::ssize(titles) ? titles[index] : std::string(fallbackTitle) + std::to_string(index));
    // The row passes touches on by hand, and a segment that registered as well could get them
    // twice.
    segment->setRegistToTouch(false);
    segments_.emplace_back(segment);
    addChild(segment);
}

template <class Segment>
void SegmentedSwitch<Segment>::setCurSelect(int index) {
    if (has(index)) selection_ = index;
    // An index outside the row, such as -1, leaves selection_ as it was but turns every toggle off
    // and hides every layer.
    for (int i = 0; i < std::ssize(segments_); ++i) segments_[i]->setToggleIndex(i == index);
    for (int i = 0; i < std::ssize(layers_); ++i) layers_[i]->setVisible(i == index);
}

template <class Segment>
void SegmentedSwitch<Segment>::setTagTitleByIndex(int index, int tag) {
    if (has(index)) segments_[index]->setTag(tag);
}

template <class Segment>
void SegmentedSwitch<Segment>::addObjByIndex(int index, Layer* layer) {
    if (!layer || !has(index)) return;
    // The first segment is centred on the row's origin. With segments of 100 by 40 and a layer 300
    // high this gives (-50, -322), so the layer's top lies 2 below the row.
    layer->setPosition(-segments_.front()->contentSize().center() - Point(0, layer->contentSize().height + kGap));
    layer->setVisible(index == 0);
    // The layer goes to the end of the list whatever the index, so layers have to be added in the
    // order of their segments.
    layers_.emplace_back(layer);
    addChild(layer);
}

template <class Segment>
void SegmentedSwitch<Segment>::removeObject() {
    // The press is cancelled while the segment can still be reached through the list.
    if (has(pressed_)) segments_[pressed_]->cancelPress();
    pressed_ = kNone;
    segments_.clear();
    layers_.clear();
}

template <class Segment>
void SegmentedSwitch<Segment>::setVisible(bool visible) {
    Sprite::setVisible(visible);
    for (Segment* segment : segments_) segment->setVisible(visible);
}

template <class Segment>
void SegmentedSwitch<Segment>::onEnter() {
    Sprite::onEnter();
    touches().addTargeted(this, kSwitchPriority);
}

template <class Segment>
void SegmentedSwitch<Segment>::onExit() {
    touches().remove(this);
    pressed_ = kNone;
    Sprite::onExit();
}

template <class Segment>
bool SegmentedSwitch<Segment>::onTouchBegan(Touch& touch) {
    if (!isVisible() || !areAncestorsVisible() || pressed_ != kNone) return false;
    for (int i = 0; i < std::ssize(segments_); ++i) {
        if (!segments_[i]->onTouchBegan(touch)) continue;
        pressed_ = i;
        return true;
    }
    // Only the layer that shows is asked, since it is the one that will hear of the end.
    Layer* layer = selectedLayer();
    return layer && layer->onTouchBegan(touch);
}

template <class Segment>
void SegmentedSwitch<Segment>::onTouchEnded(Touch& touch) {
    if (!isVisible()) return onTouchCancelled(touch);
    // Cleared before the callback runs, so the handler finds the row ready for a new touch.
    const int pressed = std::exchange(pressed_, kNone);
    if (has(pressed)) {
        segments_[pressed]->onTouchEnded(touch);
        // The segment's own tap may have stepped its toggle, even to off if it was selected
        // already. This sets the whole row right again.
        setCurSelect(pressed);
        // The row's user data, when set, is reported in place of the index.
        getTapFunc()(this, TapData{.number = userData().value_or(selection_)});
    } else if (Layer* layer = selectedLayer()) {
        layer->onTouchEnded(touch);
    }
}

template <class Segment>
void SegmentedSwitch<Segment>::onTouchCancelled(Touch& touch) {
    const int pressed = std::exchange(pressed_, kNone);
    if (has(pressed)) {
        segments_[pressed]->cancelPress();
    } else if (Layer* layer = selectedLayer()) {
        layer->onTouchCancelled(touch);
    }
}

template <class Segment>
Layer* SegmentedSwitch<Segment>::selectedLayer() const {
    // There may be fewer layers than segments, or none at all.
    return selection_ < std::ssize(layers_) ? layers_[selection_].get() : nullptr;
}

// The template's members are defined in this source file, so a segment type used elsewhere has to
// be instantiated here.
template class SegmentedSwitch<SToggleButton>;
template class SegmentedSwitch<SScale9ToggleButton>;

SSwitchButton* SSwitchButton::createWithFrameNamePrefix(std::string_view prefix, int count, const Titles& titles) {
    auto* row = create<SSwitchButton>();
    for (int index = 0; index < count; ++index) {
        row->addSegment(SToggleButton::createWithFrameNamePrefix(prefix), index, titles, "SSwitchButton");
    }
    row->setCurSelect(0);
    return row;
}

void SSwitchButton::setScale(float scale) {
    for (SToggleButton* segment : getToggleList()) segment->setScale(scale);
    Sprite::setScale(scale);
}

SScale9SwitchButton* SScale9SwitchButton::createWithFrameNamePrefix(std::string_view prefix, int count,
                                                                    const Titles& titles, const Rect& inset,
                                                                    Size segmentSize) {
    auto* row = create<SScale9SwitchButton>();
    for (int index = 0; index < count; ++index) {
        auto* segment = SScale9ToggleButton::createWithFrameNamePrefix(prefix, inset);
        // The size is set before addSegment(), which spaces the row by it.
        if (segment && segmentSize != Size()) segment->setContentSize(segmentSize);
        row->addSegment(segment, index, titles, "SScale9SwitchButton");
    }
    row->setCurSelect(0);
    return row;
}
