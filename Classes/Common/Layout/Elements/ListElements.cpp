/*
 * Builds scrolling lists, the page scroller and the scroll bar. One template builds all four list
 * types and picks their differences at compile time, and adoptIntoList later puts children into
 * the finished list. A scroll bar is made in two steps: it is built with a provisional range, then
 * bindScrollBar ties it to a sibling. That second step needs the bar to have its parent and the
 * sibling to be there already under its tag.
 */
#include "Common/Layout/ElementKind.h"
#include "Common/Widgets/SButtonList.h"
#include "Common/Widgets/SPageScroller.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/ScrollBar.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Rect kThumbInset{8, 20, 1, 1};
// The upper end of the range a bar has until it follows a view. The bar also starts at this value.
constexpr int kUnboundBarRange = 100;

// True for list types that declare a nested RadioButton; the others are expected to declare
// ListButton.
template <class List>
concept Radio = requires {
    typename List::RadioButton;
};

void applyScrolling(SScrollView& view, const Element& element) {
    const Attributes& attributes = element.attributes;
    view.setPriority(element.priority);
    if (attributes.text("Type") == "Horizontal") view.setDirectory(SScrollView::kHorizontal);
    if (const auto enabled = attributes.flag("ScrollEnabled")) view.setScrollEnabled(*enabled);
    // Comparing with true treats an absent flag like false, so the bar is added only on request.
    if (attributes.flag("ShowArcScrollBar") == true) {
        view.setScroll("scrollbar1_thumb.png", "scrollbar1_back.png",
                       attributes.integer("ScrollBarOffsetX").value_or(0));
    }
    if (const auto masked = attributes.flag("EnableMask")) view.setEnableMask(*masked);
}

template <class List>
Node* buildList(Element& element) {
    const Attributes& attributes = element.attributes;
    // The final size is the fixed part plus a share of the reference size, cut to an integer. With
    // "SizeX" 20, a relative width of 0.5 and a reference width of 641, 20 + 320.5 = 340.5 becomes
    // 340.
    const Size fixed = *attributes.integerPair("SizeX", "SizeY"), share = attributes.size("RelSize").value_or(Size());
    auto* list = create<List>(static_cast<int>(fixed.width + share.width * element.reference.width),
                              static_cast<int>(fixed.height + share.height * element.reference.height));
    applyScrolling(*list, element);
    if (const auto margin = attributes.integer("Margin")) list->setMargin(*margin);
    if constexpr (std::same_as<List, SButtonList>) list->setCustomRect(attributes.rect("CustomRect").value_or(Rect()));
    if constexpr (Radio<List>) {
        list->setDefaultSelectedID(attributes.integer("SelectedID").value_or(List::kNone));
        list->setLinkNode(attributes.flag("LinkNode") == true);
        list->setLinkGroupID(attributes.integer("LinkGroupID").value_or(List::kNone));
    }
    if constexpr (std::same_as<List, SScale9RadioButtonList>) {
        list->setCallbackAways(attributes.flag("CallbackAways") == true);
    }
    return list;
}

/// A button that was given no place is stacked.
template <class List>
void adoptIntoList(Node& container, Node& child) {
    // The unchecked cast holds because listKind pairs this function with buildList for the same
    // List.
    auto& list = static_cast<List&>(container);
    // Point() stands for "no place given", so a button put exactly at the origin is stacked as
    // well.
    const Point place = child.position();
    if constexpr (Radio<List>) {
        // A child that is not this list's kind of button, such as a label, falls through to
        // addNode at the end.
        if (auto* button = dynamic_cast<typename List::RadioButton*>(&child)) {
            return place == Point() ? list.addRadioButton(button) : list.addRadioButton(button, place);
        }
    } else if (auto* button = dynamic_cast<typename List::ListButton*>(&child)) {
        return place == Point() ? list.addButton(button) : list.addButton(button, place);
    }
    list.addNode(&child);
}

template <class List>
constexpr ElementKind listKind(std::string_view name) {
    // The positional values are name, build, required, sizesItself and children, whose first
    // member is the adopting function.
    return {name, buildList<List>, "SizeX SizeY", true, {adoptIntoList<List>}};
}

Node* buildPageScroller(Element& element) {
    auto* scroller = create<SPageScroller>();
    scroller->setTouchPriority(element.priority);
    scroller->setUpdatePosition(element.attributes.flag("UpdatePos").value_or(true));
    return scroller;
}

Node* buildScrollBar(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* bar = ScrollBar::create(*attributes.integer("SizeX"), *attributes.integer("SizeY"),
                                  *attributes.text("FrameName"), false, attributes.text("BackFrameName").value_or(""),
                                  attributes.rect("InsetRect").value_or(kThumbInset));
    bar->setValueStep(attributes.integer("Step").value_or(1));
    bar->setRang(0, kUnboundBarRange);
    bar->setValue(kUnboundBarRange);
    bar->setLinkID(attributes.integer("LinkID").value_or(ScrollBar::kNoLink));
    return bar;
}

/// The node itself, or the view in which a label of rich text scrolls.
SScrollView* scrollViewOf(Node* node) {
    // A null node comes out as null here, since dynamic_cast passes null through. For a label only
    // direct children are searched, and the first scroll view among them is taken.
    if (!dynamic_cast<Label*>(node)) return dynamic_cast<SScrollView*>(node);
    for (const auto& child : node->children()) {
        if (auto* view = dynamic_cast<SScrollView*>(child.get())) return view;
    }
    return nullptr;
}

void bindScrollBar(Node& node, const Attributes& attributes) {
    auto& bar = static_cast<ScrollBar&>(node);
    // A bar without a link is valid and keeps its provisional range, with nothing reported.
    if (bar.getLinkID() == ScrollBar::kNoLink) return;
    // Reads the parent, so this must run after the bar has been added to it. The link id is
    // matched against the tags of the parent's children.
    Node* linked = bar.parent()->childByTag(bar.getLinkID());
    if (SScrollView* view = scrollViewOf(linked)) return bar.follow(*view);
    attributes.report("LinkID names no earlier sibling that scrolls");
}

constexpr ElementKind kKinds[] = {
    listKind<SButtonList>("SButtonList"),
    listKind<SRadioButtonList>("SRadioButtonList"),
    listKind<SScale9ButtonList>("SScale9ButtonList"),
    listKind<SScale9RadioButtonList>("SScale9RadioButtonList"),
    {"SPageScroller", buildPageScroller},
    {.name = "ScrollBar", .build = buildScrollBar, .required = "SizeX SizeY FrameName", .attached = bindScrollBar},
};

}  // namespace

std::span<const ElementKind> listElements() { return kKinds; }
