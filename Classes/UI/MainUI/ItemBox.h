#pragma once

#include "UI/MainUI/PopupBox.h"
#include "UI/MainUI/QuantityChooser.h"

class RichTextLabel;
class SIconItemMiddle;

/// A box about one item, whose name, picture and description it shows.
class ItemBox : public PopupBox {
protected:
    /// `group` is the ID of the node that holds the controls.
    explicit ItemBox(std::string_view layout, std::string_view group = "2", Sound sound = Sound::Popup);

    void afterInit() override;
    /// The path of a control of the group.
    std::string inGroup(std::string_view path) const;

    void showItem(int itemId, bool marked);
    int itemId() const { return itemId_; }

private:
    std::string group_;
    int itemId_ = 0;
    engine::Ref<engine::Label> name_;
    engine::Ref<RichTextLabel> description_;
    engine::Ref<SIconItemMiddle> icon_;
};

/// One in which the player also chooses how many. It observes from onEnter() on, shown or hidden.
class ItemCountBox : public ItemBox {
public:
    void onExit() override;

protected:
    using ItemBox::ItemBox;

    void afterInit() override;
    void onClosed() override { count_.closeKeyboard(); }
    virtual QuantityChooser::Typing typing() const { return QuantityChooser::Typing::Digits; }
    /// Brings what depends on the count up to date.
    virtual void UpdateBuyLayerInfo() = 0;

    QuantityChooser count_;
};
