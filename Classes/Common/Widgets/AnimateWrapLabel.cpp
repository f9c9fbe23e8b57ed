/*
 * Shows one line of text in a box and scrolls it when it is too wide. Two labels with the same
 * text take turns: moving_ is the one leaving, and following_ the one that has entered behind it,
 * or null. Changes of text go through restart(), which either starts the timer or puts the single
 * label in its aligned place. The timer runs tick(), which moves the labels and swaps their roles.
 */
#include "Common/Widgets/AnimateWrapLabel.h"

#include "Common/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/Transform.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.1f, kStep = 3;
constexpr float kFollowAt = 0.7f;  // of the box: the copy enters once the text's end has passed this

float halfWidth(const Node& label) { return label.contentSize().width / 2; }
float rightEdge(const Node& label) { return label.position().x + halfWidth(label); }

// Positions are those of a label's centre, so half the width is added to place its left edge.
void enterAt(Node& label, float leftEdge) {
    label.setPositionX(leftEdge + halfWidth(label));
    label.setVisible(true);
}

void step(Node& label) { label.setPositionX(label.position().x - kStep); }

}  // namespace

AnimateWrapLabel::AnimateWrapLabel(int width, int height) : box_(width, height), label_(make<Label>("", "MagistralC")) {
    setContentSize(box_);
    label_->setColor(palette::kLabel);
    addChild(label_);
}

AnimateWrapLabel* AnimateWrapLabel::create(int width, int height, std::string_view text, std::string_view fontName,
                                           float fontSize, HAlign hAlign, VAlign vAlign) {
    auto* label = engine::create<AnimateWrapLabel>(width, height);
    label->initWidthString(text, fontName, fontSize, hAlign, vAlign);
    return label;
}

void AnimateWrapLabel::initWidthString(std::string_view text, std::string_view fontName, float fontSize, HAlign hAlign,
                                       VAlign vAlign) {
    // Font and size come before the text, because setString() measures the width to decide whether
    // a copy is needed.
    setFontName(fontName);
    setFontSize(fontSize);
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    setString(text);
    // Takes up a box that setDimensions() may have changed.
    setContentSize(box_);
}

void AnimateWrapLabel::setString(std::string_view text) {
    label_->setText(text);
    // The copy is kept once made, even if later texts fit. shouldRun() therefore compares the
    // width again.
    if (!copy_ && label_->contentSize().width > box_.width) {
        copy_ = make<Label>("", getFontName(), getFontSize());
        copy_->setColor(getFontColor());
        addChild(copy_);
    }
    if (copy_) copy_->setText(getString());
    setVerticalAlignment(vAlign_);
    restart();
}

void AnimateWrapLabel::setHorizontalAlignment(HAlign alignment) {
    hAlign_ = alignment;
    // While the text runs, the alignment is only stored; restart() applies it once a text stands
    // still.
    if (shouldRun()) return;
    // A text 120 wide in a box of 200 leaves 80: its left edge is at 40 when centred and at 80
    // when aligned right.
    const float spare = box_.width - label_->contentSize().width;
    enterAt(*label_, alignment == HAlign::Center ? spare / 2 : alignment == HAlign::Right ? spare : 0);
}

void AnimateWrapLabel::setVerticalAlignment(VAlign alignment) {
    vAlign_ = alignment;
    const float half = label_->contentSize().height / 2;
    const float y = alignment == VAlign::Top      ? box_.height - half
                    : alignment == VAlign::Center ? box_.height / 2
                                                  : half;
    // The copy needs the same height, or the line would jump when the labels swap.
    for (Node* label : {label_, copy_}) {
        if (label) label->setPositionY(y);
    }
}

void AnimateWrapLabel::setFontColor(Color color) {
    label_->setColor(color);
    if (copy_) copy_->setColor(color);
}

void AnimateWrapLabel::setFontSize(float size) {
    label_->setFontSize(size);
    if (copy_) copy_->setFontSize(size);
}

void AnimateWrapLabel::setFontName(std::string_view name) {
    label_->setFontName(name);
    if (copy_) copy_->setFontName(getFontName());
}

void AnimateWrapLabel::setWrapAnimateEnabled(bool enabled) {
    if (std::exchange(wraps_, enabled) != enabled) restart();
}

bool AnimateWrapLabel::shouldRun() const { return wraps_ && copy_ && label_->contentSize().width >= box_.width; }

void AnimateWrapLabel::restart() {
    stopAnimation();
    if (copy_) copy_->setVisible(false);
    if (!startAnimation()) setHorizontalAlignment(hAlign_);
}

bool AnimateWrapLabel::startAnimation() {
    if (!shouldRun()) return false;
    moving_ = label_;
    following_ = nullptr;
    enterAt(*label_, 0);
    copy_->setVisible(false);
    schedule(&AnimateWrapLabel::tick, kTickSeconds);
    return true;
}

void AnimateWrapLabel::stopAnimation() {
    // tick() uses moving_ without a test, so the timer has to be gone before the pointers are
    // cleared.
    unschedule(&AnimateWrapLabel::tick);
    moving_ = following_ = nullptr;
}

// Take a box of 200 and a text 260 wide. After 41 ticks its right edge is at 137, below 140, and
// the other label enters at 200. Both then move together, 60 apart. At tick 87 the first edge is
// at -1, so that label is hidden and the follower becomes moving_.
void AnimateWrapLabel::tick(float) {
    step(*moving_);
    if (following_ && rightEdge(*moving_) < 0) {
        moving_->setVisible(false);
        moving_ = std::exchange(following_, nullptr);
    }
    if (!following_ && rightEdge(*moving_) < kFollowAt * box_.width) {
        following_ = moving_ == label_ ? copy_ : label_;
        enterAt(*following_, box_.width);
    }
    // Also moves a label that entered in this same tick, so the gap stays constant from the start.
    if (following_) step(*following_);
}

void AnimateWrapLabel::onEnter() {
    Layer::onEnter();
    // The text begins again at the left edge each time the node enters; one that doesn't run keeps
    // its aligned place.
    startAnimation();
}

void AnimateWrapLabel::onExit() {
    stopAnimation();
    Layer::onExit();
}

void AnimateWrapLabel::drawTree() {
    // The clip has to live until Layer::drawTree() returns, as the labels are drawn in there.
    const ScissorScope clip(boxAround(renderer().matrix(), {{}, box_}));
    Layer::drawTree();
}
