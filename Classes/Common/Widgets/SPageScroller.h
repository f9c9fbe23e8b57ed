#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

class SScale9Button;

/// Shows one of its children at a time, as pages as wide as itself. A swipe or a call turns them,
/// round and round. It takes the touches for the nine-slice buttons that lie directly on a page.
class SPageScroller : public engine::Layer {
public:
    SPageScroller();

    /// Whether pages follow the finger and slide into place.
    void setUpdatePosition(bool follows) { slides_ = follows; }

    void goNextPage() { turn(1); }
    void goPrevPage() { turn(-1); }
    /// At once, and without the callback. An id that is out of range means the last page.
    void setCurPageID(int id);
    int getCurPageID() const { return id_; }
    int getLastPageID() const { return lastId_; }
    /// 1 after a turn to the next page, -1 after one to the previous, 0 after a direct choice.
    int getChangePageDir() const { return direction_; }
    /// Gets the new page's id as its number.
    void setPageChangedFunc(TapCallback callback) { pageChanged_ = std::move(callback); }

    /// Puts the scroller ahead of its pages' buttons. Call it after adding pages on stage.
    void updateButtonList();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    int pageCount() const { return static_cast<int>(children().size()); }
    /// The page that many steps from the current one.
    engine::Node& page(int steps = 0) const;
    float travelOf(const engine::Touch& touch) const;
    /// Puts the current page at `x` and a neighbour on each side, and hides the rest.
    void updatePage(float x);
    void slideHome(float fromX);
    void onActionEnd() { sliding_ = false; }
    void turn(int direction);
    void releaseButton();

    int id_ = 0, lastId_ = 0, direction_ = 0;
    bool slides_ = false, sliding_ = false;
    engine::Weak<engine::Touch> finger_;
    engine::Weak<SScale9Button> held_;
    TapCallback pageChanged_;
};
