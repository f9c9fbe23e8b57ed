#pragma once

#include "Common/Widgets/ButtonList.h"
#include "Common/Widgets/RadioList.h"
#include "Common/Widgets/SToggleButton.h"

extern template class ButtonList<SButton>;

/// A list of sprite buttons, placed by their lower-left corners. Those outside the window are not drawn.
class SButtonList : public ButtonList<SButton> {
public:
    explicit SButtonList(int width = 0, int height = 0) : ButtonList(width, height) {}

    using ButtonList::addButton;
    void addButton(SButton* button, bool pushBack = true, TapCallback callback = {}) override;
    /// The others close up.
    bool removeButton(SButton* button, engine::Cleanup cleanup = engine::Cleanup::Yes) override;
    void UpdateAllButtonPositionY(float shift);

    /// Fixes the content's extent. The zero rectangle means the box around what is there.
    void setCustomRect(const engine::Rect& rect) { customRect_ = rect; }
    engine::Rect getRect() const override;

    /// Whether any of the button is within the mask.
    bool CheckItemShow(const engine::Node* button) const;
    /// The zero point when there is no such button.
    engine::Point getButtonWorldPos(const engine::Node* button) const;
    engine::Point getButtonWorldPos(int tag) const { return getButtonWorldPos(GetButtonByTag(tag)); }
    void enforceUpdateShowItem() { updateShowItem(); }

protected:
    void updateShowItem() override;

private:
    float firstGap() const override { return isVertical() ? margin() : 0; }
    void placeButton(SButton& button, float distance) const override;
    void restackForNewFirst() override { restack(Hidden::Stacked, firstGap()); }
    bool offerToButtons(engine::Touch& touch) override;

    engine::Rect customRect_;
};

/// Sprite toggles of which one is selected.
class SRadioButtonList : public RadioList<SButtonList, SToggleButton> {
public:
    using RadioList::RadioList;
};

/// The same for toggles that are put at places of their own, in several lines.
class SMultiLineButtonList : public RadioList<SButtonList, SToggleButton> {
public:
    using RadioList::RadioList;
};
