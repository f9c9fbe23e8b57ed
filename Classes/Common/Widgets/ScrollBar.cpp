#include "Common/Widgets/ScrollBar.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Common/Widgets/SScrollView.h"
#include "engine/scene/NineSliceSprite.h"

using namespace engine;

namespace {

Ref<NineSliceSprite> makePiece(std::string_view image, const Rect& inset) {
    if (image.empty()) return nullptr;
    auto piece = make<NineSliceSprite>(QylUtils::createIconSprite(image));
    piece->setCapInsets(inset != Rect() ? inset : Rect(piece->untrimmedSize().center() - Point(1, 1), {2, 2}));
    piece->setAnchor({});
    return piece;
}

}  // namespace

ScrollBar* ScrollBar::create(int width, int height, std::string_view thumb, bool horizontal, std::string_view track,
                             const Rect& inset) {
    auto* bar = engine::create<ScrollBar>();
    bar->initScrollBar(width, height, thumb, horizontal, track, inset);
    return bar;
}

ScrollBar::ScrollBar() { setAnchor({}); }

void ScrollBar::initScrollBar(int width, int height, std::string_view thumb, bool horizontal, std::string_view track,
                              const Rect& inset) {
    removeChild(std::exchange(thumb_, makePiece(thumb, inset)));
    removeChild(std::exchange(track_, makePiece(track, {})));
    addChild(thumb_);
    addChild(track_);
    horizontal_ = horizontal;
    setSize(width, height);
}

void ScrollBar::setRang(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    updateSlider();
}

void ScrollBar::setValue(int value) {
    if (value == value_) return;
    value_ = std::min(std::max(value, minimum_), maximum_);
    updateSlider();
}

void ScrollBar::setValueFunc(Node*, const TapData& data) {
    if (data.number) setValue(*data.number);
}

void ScrollBar::setHoriOrient(bool horizontal) {
    horizontal_ = horizontal;
    setSize(width_, height_);
}

void ScrollBar::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    setContentSize({width, height});
    if (track_) {
        const Size image = track_->untrimmedSize();
        track_->setContentSize(horizontal_ ? Size(width, image.height) : Size(image.width, height));
    }
    updateSlider();
}

void ScrollBar::follow(SScrollView& view) {
    view.setScrollValueChangedFunc({this, &ScrollBar::setValueFunc});
    setRang(static_cast<int>(view.getMinPoint()), static_cast<int>(view.getMaxPoint()));
    setValue(static_cast<int>(view.getRealPoint()));
}

void ScrollBar::updateSlider() {
    if (!thumb_) return;
    const double range = std::abs(static_cast<double>(maximum_) - minimum_);
    thumb_->setVisible(range > 0);
    if (range == 0) return;

    const Size image = thumb_->untrimmedSize();
    const int bar = horizontal_ ? width_ : height_;
    const int wholeSteps = bar / step_;
    const double share = std::min(1.0, wholeSteps / (range / step_));
    const double length = std::trunc(std::max<double>(bar * share, horizontal_ ? image.width : image.height));
    // A horizontal view's offsets are negative, and a value can outlast its range: neither leaves the track.
    const double travel = (bar - length) * std::min(1.0, std::abs(value_ / range));
    thumb_->setPosition(horizontal_ ? Point(std::trunc(travel), 0) : Point(0, std::trunc(bar - travel) - length));
    thumb_->setContentSize(horizontal_ ? Size(length, height_) : Size(width_, length));
}
