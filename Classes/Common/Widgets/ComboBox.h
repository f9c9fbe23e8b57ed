#pragma once

#include "Common/Widgets/TapCallback.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

class SButton;
class SScale9Button;
class SScale9RadioButtonList;
class SScale9ToggleButton;

/// A drop-down choice. Its origin is the lower-left corner of the frame that shows the chosen entry;
/// the rest of its height is the pop-up's, above or below that frame. To show all entries without
/// scrolling, give it 50 for each, and 71 more.
class ComboBox : public engine::Layer {
public:
    static constexpr int kNone = -1;
    static constexpr float kFrameHeight = 49;

    struct Style {
        /// The usual pictures for a box that opens to that side.
        explicit Style(bool onTop = true);

        bool popupOnTop;
        bool arrowOnRight = false;
        int textOffset = 0;  ///< of an arrow on the left, and the text after it
        std::string_view arrow, textFrame, popupFrame;
        engine::Rect textInsets, popupInsets;
    };

    explicit ComboBox(engine::Size size = {}, int priority = 0, const Style& style = Style());
    static ComboBox* create(int width, int height, int priority, const Style& style) {
        return engine::create<ComboBox>(engine::Size(width, height), priority, style);
    }

    void addItem(int tag, std::string_view text);
    void addItem(SScale9ToggleButton* entry);
    int count() const;

    int currentItemTag() const;
    SScale9ToggleButton* currentItem() const;
    /// A tag that no entry has changes nothing.
    void setSelectItemByTag(int tag, bool notify = false);
    /// An index beyond the last entry means that one. False when nothing could be selected.
    bool setSelectItemByIndex(int index, bool notify = false);
    void setSelectItem(SScale9ToggleButton* entry, bool notify = false);
    /// The sender is the box.
    void setSeclectChangFunc(TapCallback callback) { selectionChanged_ = std::move(callback); }

    bool isPopupVisible() const { return popup_->isVisible(); }
    void showPopup() { setPopupVisible(true); }
    void hidePopup() { setPopupVisible(false); }

    void setTextFieldFontColor(engine::Color color);
    /// Turns the arrow only; the pop-up stays where it was made.
    void setShowPopupOnTop(bool onTop) { popupOnTop_ = onTop; }
    SButton* getArrownButton() const { return arrow_; }
    /// The frame's box in the parent.
    engine::Rect getRect() const;

    bool onTouchBegan(engine::Touch& touch) override;

private:
    void createPopFiled(engine::Size size, const Style& style);
    void createTextFiled(float width, const Style& style);
    void setPopupVisible(bool visible);
    void onArrowBtnClick() { setPopupVisible(!isPopupVisible()); }
    void onSelectItemChanged(engine::Node* entry);

    engine::Ref<engine::Node> popup_;
    engine::Ref<SScale9RadioButtonList> list_;
    engine::Ref<SScale9Button> frame_;
    engine::Ref<SButton> arrow_;
    engine::Ref<engine::Label> label_;
    engine::Weak<SScale9ToggleButton> selected_;
    TapCallback selectionChanged_;
    bool popupOnTop_;
};
