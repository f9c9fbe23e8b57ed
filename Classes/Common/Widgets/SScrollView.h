#pragma once

#include <string_view>

#include "Common/Widgets/SAction.h"
#include "Common/Widgets/TapCallback.h"
#include "Common/Widgets/TouchClip.h"
#include "engine/scene/Layer.h"

namespace engine {
class NineSliceSprite;
}

/// Moves one content node along an axis by drag and fling, behind a mask. The view's origin is its
/// top-left corner. Offsets grow as a vertical view scrolls down, and fall below 0 as a horizontal
/// one scrolls right. A subclass says how large the content is.
class SScrollView : public engine::Layer, public TouchClip {
public:
    enum Direction { kVertical, kHorizontal };
    enum BarKind { kStraightBar, kArcBar };

    explicit SScrollView(int width = 0, int height = 0);
    /// An empty view, for a screen whose layout lacks one.
    static SScrollView* standIn();

    /// Also turns scrolling on.
    virtual void setContent(engine::Node* content);
    engine::Node* getContent() const { return content_; }
    /// The box around the content, in the content's space.
    virtual engine::Rect getRect() const = 0;

    void setDirectory(Direction direction) { direction_ = direction; }
    Direction getDirectory() const { return direction_; }
    bool isVertical() const { return direction_ == kVertical; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setPriority(int priority) { setTouchPriority(priority); }
    int getPriority() const { return touchPriority(); }

    /// Limits drawing and touches to a box of that size, which hangs from the origin.
    void setMask(const engine::Rect& rect);
    void setEnableMask(bool enabled) { masked_ = enabled; }

    virtual void resize(int width, int height);
    /// The visible size, not the content's.
    engine::Size contentSize() const override { return viewSize_; }
    engine::Size getDimension() const { return viewSize_; }
    int getDimensionWidth() const { return static_cast<int>(viewSize_.width); }
    int getDimensionHeight() const { return static_cast<int>(viewSize_.height); }

    // The offset.

    float getRealPoint() const { return offset_; }
    /// An elastic offset shows only half of what lies beyond an end.
    void setRealPoint(float offset, bool notify = true, bool elastic = true);
    /// The content's length along the axis.
    float getRoomLen() const;
    float getMinPoint() const { return range().min; }
    float getMaxPoint() const { return range().max; }
    bool judgeIsMin(float offset) const { return offset <= getMinPoint(); }
    bool judugIsMax(float offset) const { return offset >= getMaxPoint(); }
    /// The value within the two bounds, which may come in either order, in whole points.
    static int getMaxMin(float value, float bound1, float bound2);
    /// How far the value lies beyond the nearer bound, in whole points: below 0 under both, 0 between them.
    static int getOffset(float value, float bound1, float bound2);

    /// An animated scroll always notifies.
    void scrollToBegin(bool animated = false, bool notify = true);
    void scrollToEnd(bool animated = false, bool notify = true);
    /// `position` is minus the offset: scrollTo(-getRealPoint()) keeps the place.
    void scrollTo(float position, bool animated = false, bool notify = true);
    using Layer::stopAction;
    void stopAction() { motion_.stop(); }
    void StopAllScrollAction() { motion_.stop(); }

    /// Gets the new offset as its number.
    void setScrollValueChangedFunc(TapCallback callback) { valueChanged_ = std::move(callback); }
    /// Called when a touch ends without a drag.
    void setScrollTapFunc(TapCallback callback) { scrollTap_ = std::move(callback); }

    // The bar inside the view, shown while there is something to scroll.

    /// Puts it along the right edge, or along the bottom of a horizontal view, `shift` further out.
    void setScroll(std::string_view thumb, std::string_view track, int shift = 0, bool withTrack = true);
    /// Puts its middle at `x`.
    void setScrollFrame(std::string_view thumb, std::string_view track, int x);
    void setScrollType(BarKind kind) { barKind_ = kind; }
    void setScrollBarVisible(bool visible);

    /// Whether the touch is within the mask or, without one, on the content.
    bool isTouchMe(const engine::Touch& touch) const;
    bool admitsTouch(const engine::Touch& touch) const override { return isTouchMe(touch); }
    bool isParentVisible() const { return areAncestorsVisible(); }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    virtual void scrollTapped(engine::Node* sender, const TapData& data) { scrollTap_(sender, data); }
    virtual void listDown(engine::Touch&) {}
    virtual void listMove(engine::Touch&) {}
    virtual void listUp(engine::Touch&) {}
    virtual void onSizeChanged(int /*oldWidth*/, int /*oldHeight*/) {}
    /// Called every frame, once the offset is up to date.
    virtual void updateShowItem() {}

    const engine::Rect& mask() const { return mask_; }
    /// The view follows one finger. It swallows any other that lands on it meanwhile.
    bool follows(const engine::Touch& touch) const { return finger_ == &touch; }
    /// Whether the latest touch has moved the content.
    bool wasDragged() const { return dragged_; }
    /// Forgets the finger without a fling or a tap.
    virtual void abandonTouch();

    void drawTree() override;

private:
    struct Range {
        float min, max;
    };

    float viewLength() const { return isVertical() ? viewSize_.height : viewSize_.width; }
    Range range() const;
    float getTouchPoint(const engine::Touch& touch) const;
    void goTo(float offset, bool animated, bool notify);
    void updateView();
    void updateScroll();
    void updateScrollScaleY(float span);
    void updateScrollScaleXY(float span);
    /// Hangs a piece of the bar from that far along the view.
    void placeOnBar(engine::NineSliceSprite& piece, float start, float length) const;

    engine::Ref<engine::Node> content_;
    engine::Size viewSize_;
    engine::Rect mask_;
    Direction direction_ = kVertical;
    bool scrollEnabled_ = false;
    bool masked_ = false;
    float offset_ = 0;
    SAction motion_;
    TapCallback valueChanged_, scrollTap_;

    engine::Weak<engine::Touch> finger_;
    bool touching_ = false;  ///< the finger came down while scrolling was on
    bool dragged_ = false;
    float grabOffset_ = 0, lastTouch_ = 0;
    std::vector<float> samples_;  ///< the finger's place in each of the last frames

    engine::Ref<engine::NineSliceSprite> thumb_, track_;
    BarKind barKind_ = kStraightBar;
    int barShift_ = 0;
};
