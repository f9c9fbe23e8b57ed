#include "Common/Layout/SButtonItemBase.h"
#include "Common/Layout/SDialogBack.h"
#include "Common/Layout/SPopupDialog.h"
#include "Common/Widgets/ActionNode.h"
#include "Common/Widgets/AnimateWrapLabel.h"
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/BaseControlButton.h"
#include "Common/Widgets/ComboBox.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Common/Widgets/DragView.h"
#include "Common/Widgets/LabelButton.h"
#include "Common/Widgets/LinkLabel.h"
#include "Common/Widgets/ListCell.h"
#include "Common/Widgets/MultilineTextField.h"
#include "Common/Widgets/PopupLayer.h"
#include "Common/Widgets/ProgressBar.h"
#include "Common/Widgets/RepeatProgressBar.h"
#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SButtonList.h"
#include "Common/Widgets/SGallaryViewer.h"
#include "Common/Widgets/SIconItem.h"
#include "Common/Widgets/SIconNumber.h"
#include "Common/Widgets/SPageScroller.h"
#include "Common/Widgets/SProgressBar.h"
#include "Common/Widgets/SSPopMenu.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/SSuperscriptButton.h"
#include "Common/Widgets/SSwitchButton.h"
#include "Common/Widgets/Scale9ControlSlider.h"
#include "Common/Widgets/Scale9ProgressBar.h"
#include "Common/Widgets/ScrollBar.h"
#include "Common/Widgets/SimpleHtmlParser.h"
#include "Common/Widgets/TableViewCellBase.h"
#include "Common/Widgets/UIButton.h"
#include "tests/support/game/GalleryTest.h"

using namespace engine;

namespace {

constexpr std::string_view kWords = "Some words 星河";

class StandInsTest : public GalleryTest {
protected:
    /// Asks a layout for each of these where it has none, and uses what it gives as a screen would.
    template <class... Widgets>
    void use(auto operate) {
        (useOne<Widgets>(operate), ...);
    }

    // Works in a fixed order: request, take the expected error, operate, then demand an empty log.
    // Taking the first error clears it, and without that the last check would always fail.
    template <class Widget>
    void useOne(auto operate) {
        SCOPED_TRACE(typeid(Widget).name());
        // A fresh number for each request lets the logged error be matched to this very widget.
        const std::string path = std::to_string(++asked);
        const Ref<Widget> widget = host->control<Widget>(path);
        EXPECT_NE(log.takeErrors().find(path), std::string::npos);
        Node& node = *widget;
        node.setVisible(false);
        node.setVisible(true);
        node.setScale(2);
        operate(*widget);
        node.setContentSize({50, 50});
        frames();
        // Operating on the widget and running frames must not attach it anywhere.
        EXPECT_FALSE(node.parent());
        EXPECT_EQ(log.takeErrors(), "");
    }

    // Never loads a layout, so every request made of it misses.
    Ref<SFileNode> host = make<SFileNode>();
    int asked = 0;
};

TEST_F(StandInsTest, EveryWidgetIsHarmlessAsAStandIn) {
    // One lambda taking the common base serves all ten button types, so each of them has to derive
    // from Pressable.
    use<SButton, SButtonItemBase, LabelButton, UIButton, SToggleButton, SSuperscriptButton, SScale9Button,
        SScale9ToggleButton, SScale9ButtonItemBase, SScale9ToggleButtonItemBase>([](Pressable& button) {
        // Runs the same calls while disabled and then while enabled, since presses and clicks may
        // take different paths in the two states.
        for (const bool enabled : {false, true}) {
            button.Enabled(enabled);
            button.setDownScale(0.9f);
            button.setPriority(-1);
            button.setToggleIndex(1);
            button.buttonDown();
            button.buttonUp();
            button.buttonClick();
            button.frameRectForTouch();
        }
    });
    // A generic lambda is compiled separately for each type, so these classes need only share the
    // method names, not a base that declares them.
    use<LabelButton, SToggleButton, SScale9Button>([](auto& button) {
        button.setLabelFontSize(12);
        button.setLabel(kWords);
        button.setOpacity(9);
    });
    use<SButton>([](auto& w) { w.setChcked(true), w.setSize({9, 9}), w.setCustomTouchSize({-1, -1}); });
    use<UIButton>([](auto& w) { w.setTip(3), w.setIconAnchor({}), w.setButtonString(kWords), w.setOpacity(9); });
    use<SSuperscriptButton>([](auto& w) { w.setSuperscript(kWords); });
    use<SSwitchButton, SScale9SwitchButton>([](auto& w) { w.setCurSelect(1), w.addObjByIndex(0, create<Layer>()); });
    use<BaseControlButton>([](auto& w) { w.setHighlightedLook(nullptr, kRed); });
    use<SScale9ButtonItemBase, SScale9ToggleButtonItemBase>([](auto& w) { w.setIndex(3), w.updatePos(); });

    // Scrolls before zero and to the end of a view that was given no content, then resizes it.
    use<SScrollView, SimpleHtmlParser, SButtonList, SScale9ButtonList>([](SScrollView& view) {
        view.scrollTo(-9);
        view.scrollToEnd(true);
        view.setScrollBarVisible(true);
        view.resize(9, 9);
    });
    use<SButtonList, SScale9ButtonList>([](auto& list) {
        // Inside the lambda decltype(list) is a reference type, and the reference has to be
        // removed before the nested ListButton can be named.
        list.addButton(std::remove_reference_t<decltype(list)>::ListButton::create());
        // Index 0 exists only because a button was just added. Removing null comes next, while the
        // list still has an entry, and clearing the list comes last.
        list.CheckItemShow(list.GetButtonAtIndex(0));
        list.removeButton(nullptr);
        list.removeAllButton();
    });
    // Selects an entry in lists to which none has been added.
    use<SRadioButtonList, SMultiLineButtonList, SScale9RadioButtonList>([](auto& w) { w.setSelectedID(1, true); });
    // Turns pages in both directions and jumps to page 2 with no pages present.
    use<SPageScroller>([](auto& w) { w.goNextPage(), w.goPrevPage(), w.setCurPageID(2), w.updateButtonList(); });
    use<ScrollBar>([](auto& w) { w.setRang(0, 9), w.setValue(3), w.setHoriOrient(true); });
    use<SGallaryViewer>([](auto& w) { w.addCell(nullptr); });
    use<CustomTableViewCell, TableViewCellBase>([](auto& w) { w.setOpacity(9); });
    use<DragView>([](auto& w) { w.initMapWithMaxMinScale(1, 2), w.gotoPosition(9, 9), w.reFrushEnvironment(); });

    use<CursorTextField, MultilineTextField, LinkLabel, RichTextLabel, SimpleHtmlParser, AnimateWrapLabel, SIconNumber>(
        [](auto& w) { w.setString(kWords), w.setString(""); });
    // Closes the input method again, so that it isn't left open for the widgets that follow.
    use<CursorTextField, MultilineTextField>([](auto& w) { w.setPasswordMode(true), w.openIME(), w.closeIME(); });
    use<CustomLabelTTF>([](auto& w) { w.setText(kWords); });
    use<RichTextLabel>([](auto& w) { w.TalkText(kWords), w.scrollToTag(1), w.setOpacity(9); });
    use<SimpleHtmlParser>([](auto& w) { w.appendData(kWords), w.enableScrollBar(), w.setDisplayLines(2); });
    // The first selection is made while the box is empty; the second picks an entry that was just
    // added.
    use<ComboBox>([](auto& w) { w.setSelectItemByIndex(0), w.addItem(1, kWords), w.setSelectItemByTag(1, true); });
    // Removes the item while the menu is open, then enables the same tag, which by then is gone.
    use<SSPopMenu>([](auto& w) { w.addMenuItem(1, kWords), w.show(), w.removeItem(1), w.setMenuItemEnabled(1, true); });
    use<PopupLayer>([](auto& w) { w.setTouchFullMode(false); });

    // A maximum of 0 with a value of 3 is the case where a plain value / maximum would divide by
    // zero.
    use<ProgressBar, SProgressBar, Scale9ProgressBar, RepeatProgressBar>(
        [](auto& w) { w.setMaxValue(0), w.setValue(3), w.UpdateBar(); });
    use<SProgressBar>([](auto& w) { w.setWidth(9), w.setDir(enProgressBarDir::Rising), w.setPercent(9, false); });
    use<RepeatSprite>([](auto& w) { w.setRepeatCount(3), w.updateContentSize(); });
    use<Scale9ControlSlider>([](auto& w) { w.setMaximumValue(9), w.setValue(3), w.setEnabled(false); });
    use<ArcSlider>([](auto& w) { w.setMaxValue(9), w.setValue(3, true), w.setTouchable(true); });

    use<SIconItem, SIconItemMiddle>([](auto& w) { w.setInfo(1, ItemIcon::kResource, true), w.updateData(); });
    use<SDialogBack>([](auto& w) { w.setMiddleText(kWords), w.setReturnBtnAlwaysVisible(true); });
    // The parameter type requires all of these dialogs to be file nodes; they are shown and
    // updated without a layout behind them.
    use<SFileNode, SPopupDialog, SDialogBaseBack, SDialogBaseTitle>([](SFileNode& w) { w.onShow(), w.updateData(); });
    use<ActionNode, ActionIconScan, ActionDialogLight>([](auto& w) { w.startAction(), w.stopAction(); });
}

}  // namespace
