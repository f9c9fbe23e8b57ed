/*
 * Draws a line of text with an underline and reports a tap on it together with its href. Text
 * passes through setText(), which keeps the full string in the base and cuts a copy, shown_, until
 * it is narrower than limit_. Touch registration follows touchable_ and whether the label is
 * running, so entering and leaving the stage add and remove it.
 */
#include "Common/Widgets/LinkLabel.h"

#include "Common/Widgets/Markup.h"
#include "Common/Widgets/TouchClip.h"
#include "engine/core/Strings.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr float kUnderlineHeight = 1.5;

}  // namespace

LinkLabel::LinkLabel(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                     VAlign vAlign)
    : Label("", fontName, fontSize, box, hAlign, vAlign) {
    LinkLabel::setText(text);
}

LinkLabel* LinkLabel::create(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                             VAlign vAlign) {
    return engine::create<LinkLabel>(text, fontName, fontSize, box, hAlign, vAlign);
}

void LinkLabel::setText(std::string_view text) {
    Label::setText(text);
    // A box given to the base becomes the limit and is then cleared, so that contentSize() below
    // measures the text itself.
    if (box() != Size()) {
        limit_ = box();
        setBox({});
    }
    std::string_view kept = this->text();
    show(kept);
    const auto isTooWide = [this] { return limit_.width > 0 && contentSize().width >= limit_.width; };
    // The first cut drops three bytes to make room for the dots, later ones a byte each: "Hello
    // world" gives "Hello wo...", then "Hello w...". It stops at three bytes or fewer, even if
    // that is still too wide.
    for (size_t cut = kEllipsis.size(); isTooWide() && kept.size() > kEllipsis.size(); cut = 1) {
        kept = markup::head(kept, std::min(kept.size() - cut, markup::kLongestRun));
        show(concat(kept, kEllipsis));
    }
}

void LinkLabel::show(std::string_view text) {
    shown_ = text;
    layOut();
}

void LinkLabel::setDimensions(Size limit) {
    // Shortening starts again from the full text, so a wider limit brings back what an earlier one
    // cut.
    if (std::exchange(limit_, limit) != limit) setText(text());
}

void LinkLabel::draw() {
    if (underlined_ && !shown_.empty()) {
        const Rgba color = withAlpha(getSublineColor(), opacity()).premultiplied();
        renderer().drawQuad({}, Quad::over({0, 0, textSize().width, kUnderlineHeight}, color));
    }
    Label::draw();
}

void LinkLabel::setCustomTouchSize(Size size) {
    customRect_ = {{}, size};
    centersCustomRect_ = true;
}

void LinkLabel::setCustomTouchRect(const Rect& rect) {
    customRect_ = rect;
    centersCustomRect_ = false;
}

Rect LinkLabel::touchRect() const {
    const Size own = contentSize();
    if (customRect_.size == Size()) return {{}, own};
    Rect rect = customRect_;
    if (rect.size.width < 0) rect.size.width = own.width;
    if (rect.size.height < 0) rect.size.height = own.height;
    // With a custom size of -1 by 60 on a label of 100 by 20, the area is 100 by 60 from (0, -20).
    if (centersCustomRect_) rect.origin = own.center() - rect.size.center();
    return rect;
}

void LinkLabel::setPriority(int priority) {
    if (std::exchange(priority_, priority) != priority) setTouchable(touchable_);
}

void LinkLabel::setTouchable(bool touchable) {
    // The wish is kept even off stage, where nothing is registered; onEnter() applies it later.
    touchable_ = touchable;
    touchable&& isRunning() ? touches().addTargeted(this, priority_) : touches().remove(this);
}

void LinkLabel::onEnter() {
    Label::onEnter();
    setTouchable(touchable_);
}

void LinkLabel::onExit() {
    touches().remove(this);
    Label::onExit();
}

bool LinkLabel::onTouchBegan(Touch& touch) {
    return isVisible() && areAncestorsVisible() && touchRect().contains(toLocal(touch)) && !isClippedAway(*this, touch);
}

void LinkLabel::onTouchEnded(Touch&) { linkCallback_(this, {.text = href_}); }
