#include "Common/Widgets/ComboBox.h"

#include <algorithm>

#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kArrowRoom = 48, kArrowRightGap = 12, kArrowLeftGap = 14, kTextGap = 10, kTextLeftGap = 20;
constexpr float kFrameDownScale = 0.98f, kArrowDownScale = 0.96f, kFontSize = 20;
// The pop-up is wider than the frame, and reaches out further on the left when it opens upward.
constexpr float kPopupWiden = 10, kPopupLeftAbove = -10, kPopupLeftBelow = -2;
constexpr Size kListPadding{26, 24};  ///< the width and height that the list gives up to the pop-up's edges
constexpr float kListTop = 12;        ///< below the pop-up's top edge
constexpr int kEntryGap = 4;
constexpr float kEntryHeight = 46;
constexpr Rect kEntryInsets{56, 0, 2, 46};

// How far ahead of the box each part is offered a touch. An open list may lie over another box's arrow.
constexpr int kFrameLead = 1, kArrowLead = 2, kListLead = 3;

}  // namespace

ComboBox::Style::Style(bool onTop)
    : popupOnTop(onTop),
      arrow("list_arrow.png"),
      textFrame(onTop ? "combobox.png" : "combobox2.png"),
      popupFrame(onTop ? "combobox_popup.png" : "combobox_popup2.png"),
      textInsets(64, 0, 1, onTop ? 40 : 49),
      popupInsets(104, 54, 2, 2) {}

ComboBox::ComboBox(Size size, int priority, const Style& style) : popupOnTop_(style.popupOnTop) {
    setContentSize(size);
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(priority);
    setTouchEnabled(true);
    createPopFiled({size.width, std::max(0.f, size.height - kFrameHeight)}, style);
    createTextFiled(size.width, style);
    hidePopup();
}

void ComboBox::createPopFiled(Size size, const Style& style) {
    // The pop-up keeps to the height beside the frame: a list reaching under the frame would hide entries there
    // and take the taps meant for the frame.
    popup_ = make<NineSliceSprite>(QylUtils::createIconSprite(style.popupFrame), style.popupInsets);
    popup_->setContentSize({size.width + kPopupWiden, size.height});
    popup_->setAnchor({});
    popup_->setPosition(style.popupOnTop ? Point(kPopupLeftAbove, kFrameHeight) : Point(kPopupLeftBelow, -size.height));
    addChild(popup_);

    const auto within = [](float side, float padding) { return std::max(0, static_cast<int>(side - padding)); };
    list_ = SScale9RadioButtonList::create(within(size.width, kListPadding.width),
                                           within(size.height, kListPadding.height));
    // A list hangs from its origin, so this anchor puts the middle of its top edge at its position: the list is
    // centred on the frame, not on the wider background.
    list_->setIgnoresAnchor(false);
    list_->setAnchor({0.5, 0});
    const int middle = static_cast<int>(size.width) / 2;  // a whole point, so that an odd width blurs no entry
    list_->setPosition({static_cast<float>(middle), (style.popupOnTop ? kFrameHeight + size.height : 0) - kListTop});
    list_->setPriority(touchPriority() - kListLead);
    list_->setScrollEnabled(false);
    list_->setMargin(kEntryGap);
    list_->setIgnoreFirstLineMargin(true);
    list_->setCallbackAways(true);
    list_->setCallback({this, &ComboBox::onSelectItemChanged});
    addChild(list_);
}

void ComboBox::createTextFiled(float width, const Style& style) {
    const TapCallback toggle(this, &ComboBox::onArrowBtnClick);
    frame_ = style.textFrame.empty() ? SScale9Button::createWithFrame("NullFrame.png", {0, 0, 1, 1})
                                     : SScale9Button::createWithFrame(style.textFrame, style.textInsets);
    frame_->setPriority(touchPriority() - kFrameLead);
    frame_->setContentSize({width, kFrameHeight});
    frame_->setAnchor({});
    frame_->setPosition(frame_->contentSize().center());
    frame_->setDownScale(kFrameDownScale);
    frame_->setTapFunc(toggle);
    addChild(frame_);

    const float half = width / 2;
    arrow_ = SButton::createWithFrameName(style.arrow);
    const float arrowWidth = std::min(arrow_->contentSize().width, kArrowRoom);
    if (arrowWidth < arrow_->contentSize().width) arrow_->setScale(arrowWidth / arrow_->contentSize().width);
    arrow_->setPriority(touchPriority() - kArrowLead);
    arrow_->setAnchor({style.arrowOnRight ? 1 : 0, 0.5});
    arrow_->setPositionX(std::trunc(style.arrowOnRight ? half - kArrowRightGap
                                                       : kArrowLeftGap - half + static_cast<float>(style.textOffset)));
    arrow_->setDownScale(kArrowDownScale);
    arrow_->setCustomTouchSize({kArrowRoom, kFrameHeight});
    arrow_->setTapFunc(toggle);
    frame_->addChild(arrow_);

    const float left = style.arrowOnRight ? kTextLeftGap - half : arrow_->position().x + arrowWidth + kTextGap;
    const float right = half - (style.arrowOnRight ? kArrowRoom : kTextGap);
    label_ = make<Label>("CombBox", "MagistralC.ttf", kFontSize, Size(std::max(0.f, right - left), kFrameHeight),
                         HAlign::Left, VAlign::Center);
    label_->setAnchor({0, 0.5});
    label_->setPositionX(left);
    label_->setColor(palette::kHeading);
    frame_->addChild(label_);
}

void ComboBox::addItem(int tag, std::string_view text) {
    auto* entry = SScale9ToggleButton::createWithFrameNamePrefix("pop_menu_item", kEntryInsets);
    if (!entry) return;
    entry->setContentSize({list_->getWidth(), kEntryHeight});
    entry->setTag(tag);
    addItem(entry);
    entry->setLabel(text);
    entry->setLableColor(palette::kEntry, palette::kEntry);
}

void ComboBox::addItem(SScale9ToggleButton* entry) {
    if (!entry) return;
    entry->setContentSize({list_->getWidth(), entry->contentSize().height});
    list_->addButton(entry);
    list_->setScrollEnabled(list_->getMaxPoint() > 0);
}

int ComboBox::count() const { return list_->count(); }

int ComboBox::currentItemTag() const { return selected_ ? selected_->tag() : kNone; }

SScale9ToggleButton* ComboBox::currentItem() const { return selected_; }

void ComboBox::setSelectItemByTag(int tag, bool notify) {
    setSelectItem(list_->GetButtonByTag<SScale9ToggleButton>(tag), notify);
}

bool ComboBox::setSelectItemByIndex(int index, bool notify) {
    if (index < 0 || count() == 0) return false;
    setSelectItem(list_->GetButtonAtIndex<SScale9ToggleButton>(std::min(index, count() - 1)), notify);
    return true;
}

void ComboBox::setSelectItem(SScale9ToggleButton* entry, bool notify) {
    if (!entry) return;
    selected_ = entry;
    list_->setSelectedID(entry->tag());
    label_->setText(entry->getLabel());
    if (notify) selectionChanged_(this, {});
}

void ComboBox::onSelectItemChanged(Node* entry) {
    if (entry != selected_.get()) setSelectItem(dynamic_cast<SScale9ToggleButton*>(entry), true);
    hidePopup();
}

void ComboBox::setPopupVisible(bool visible) {
    popup_->setVisible(visible);
    list_->setVisible(visible);
    arrow_->setFlippedY(visible == popupOnTop_);
}

void ComboBox::setTextFieldFontColor(Color color) { label_->setColor(color); }

Rect ComboBox::getRect() const { return {position(), frame_->contentSize()}; }

bool ComboBox::onTouchBegan(Touch& touch) {
    if (!isVisible() || !areAncestorsVisible() || !isPopupVisible()) return false;
    if (popup_->boundingBox().contains(toLocal(touch))) return true;
    hidePopup();
    return false;
}
