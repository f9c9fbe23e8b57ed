#pragma once

#include "Common/Widgets/ButtonList.h"
#include "Common/Widgets/RadioList.h"
#include "Common/Widgets/SScale9ToggleButton.h"

extern template class ButtonList<SScale9Button>;

/// A list of nine-slice buttons or layout cells, which are centred on their positions and know their
/// index. Removing one leaves a hole until updateAllButtonPos().
class SScale9ButtonList : public ButtonList<SScale9Button> {
public:
    explicit SScale9ButtonList(int width = 0, int height = 0) : ButtonList(width, height) {}
    static SScale9ButtonList* create(int width, int height) { return engine::create<SScale9ButtonList>(width, height); }

    virtual void removeButtonByTag(int tag, engine::Cleanup cleanup = engine::Cleanup::Yes);
    virtual void removeButtonByIndex(int index, engine::Cleanup cleanup = engine::Cleanup::Yes);

    void setIgnoreFirstLineMargin(bool ignores) { ignoresFirstMargin_ = ignores; }
    void setIndependentFirstLineMargin(int margin) { firstMargin_ = static_cast<float>(margin); }
    /// Stacks every button anew, hidden ones too, with the plain margin before the first.
    void updateAllButtonPos() { restack(Hidden::Stacked, margin()); }
    /// The others make room, or close up.
    void setButtonShown(int tag, bool shown);
    void setBtnPoint(SScale9Button* button, engine::Point place);

    engine::Rect getRect() const override;
    /// Whether any of the button is within the mask.
    bool CheckItemShow(const engine::Node* button) const;
    /// Scrolls a vertical list just far enough to show all of the node.
    void adjustButtonPositionToShow(const engine::Node* node);

private:
    float firstGap() const override;
    void placeButton(SScale9Button& button, float distance) const override;
    void restackForNewFirst() override { UpdateAllButtonShowItemPos(); }
    bool offerToButtons(engine::Touch& touch) override;
    void removeAnyNode(engine::Node* node, engine::Cleanup cleanup);

    bool ignoresFirstMargin_ = false;
    std::optional<float> firstMargin_;
};

/// Nine-slice toggles of which one is selected.
class SScale9RadioButtonList : public RadioList<SScale9ButtonList, SScale9ToggleButton> {
public:
    using RadioList::RadioList;
    static SScale9RadioButtonList* create(int width, int height) {
        return engine::create<SScale9RadioButtonList>(width, height);
    }

    /// With `tap` it is just as if that button were tapped; when there is none, the sender is null.
    void setSelectedID(int tag, bool tap = false) override {
        tap ? buttonTapped(toggleByTag(tag), {}) : RadioList::setSelectedID(tag);
    }
    /// Whether a tap on the selection is reported too.
    void setCallbackAways(bool always) { setReportsRetap(always); }
};
