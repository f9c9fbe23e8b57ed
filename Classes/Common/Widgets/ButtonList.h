#pragma once

#include "Common/Widgets/SScrollView.h"

/// What the sprite and the nine-slice lists share: a scroll view that stacks buttons, takes their
/// touches for them, and reports their taps through one callback.
template <class Button>
class ButtonList : public SScrollView {
public:
    using ListButton = Button;

    /// Stacks the button last, or first. With a callback of its own, its taps bypass the list's.
    virtual void addButton(Button* button, bool pushBack = true, TapCallback callback = {});
    /// Puts the button at a place. Unless the list takes its tap, it keeps the callback that it has.
    virtual void addButton(Button* button, engine::Point place, bool takeTap = true);
    /// Something that only scrolls along.
    void addNode(engine::Node* node) { getContent()->addChild(node); }
    void removeNode(engine::Node* node, engine::Cleanup cleanup = engine::Cleanup::Yes) {
        getContent()->removeChild(node, cleanup);
    }

    /// Whether it was one of the list's buttons.
    virtual bool removeButton(Button* button, engine::Cleanup cleanup = engine::Cleanup::Yes);
    /// Removes plain nodes too, and scrolls to the beginning.
    virtual void removeAllButton(engine::Cleanup cleanup = engine::Cleanup::Yes);

    /// In stacking order. Copy it to add or remove while walking it.
    const std::vector<engine::Ref<Button>>& buttons() const { return buttons_; }
    int count() const { return static_cast<int>(buttons_.size()); }

    // These three see plain nodes too. A look-up gives null when there is no such node of that type.
    const std::vector<engine::Ref<engine::Node>>& getAllButtonNode() const { return getContent()->children(); }
    template <class T = engine::Node>
    T* GetButtonByTag(int tag) const {
        return dynamic_cast<T*>(getContent()->childByTag(tag));
    }
    template <class T = engine::Node>
    T* GetButtonAtIndex(int index) const {
        const auto place = static_cast<size_t>(index);
        return place < getAllButtonNode().size() ? dynamic_cast<T*>(getAllButtonNode()[place].get()) : nullptr;
    }

    int getWidth() const { return getDimensionWidth(); }
    int getHeight() const { return getDimensionHeight(); }
    /// The gap between the buttons that are stacked from now on.
    void setMargin(int margin) { margin_ = static_cast<float>(margin); }
    /// Stacks the visible buttons anew.
    void UpdateAllButtonShowItemPos() { restack(Hidden::Skipped, firstGap()); }

    /// Gets the tapped button as its sender, with that button's data.
    void setCallback(TapCallback callback) { callback_ = std::move(callback); }
    virtual void buttonTapped(engine::Node* button, const TapData& data) { callback_(button, data); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    enum class Hidden { Skipped, Stacked };

    ButtonList(int width, int height);

    float margin() const { return margin_; }
    /// The gap before the first button.
    virtual float firstGap() const = 0;
    /// Places the button with its near edge that far along the content.
    virtual void placeButton(Button& button, float distance) const = 0;
    /// Stacks the buttons anew after one was put first.
    virtual void restackForNewFirst() = 0;
    void restack(Hidden hidden, float firstGap);
    void resetCursor() { cursor_.reset(); }

    /// Offers a touch to the buttons, and says whether the list claims it.
    virtual bool offerToButtons(engine::Touch& touch) = 0;
    /// Lets the button, if any, hold the present touch. One that held it so far is released.
    void hold(Button* button);
    void abandonTouch() override;

private:
    void adopt(Button& button);
    void stack(Button& button, float firstGap);

    std::vector<engine::Ref<Button>> buttons_;
    TapCallback callback_;
    engine::Weak<Button> held_;
    float margin_ = 10;
    std::optional<float> cursor_;  ///< the far edge of the button that was stacked last
};
