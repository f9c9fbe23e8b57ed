/*
 * Lists what a player could touch at this moment. controlsOnScreen takes the visible nodes, keeps
 * those that listen and have a point inside the window, and describes each one. The helpers search
 * down the tree for words, and up through the parents for the layout and the dialog a node belongs
 * to. Names are built from layout, class and words, or from the place in the tree when the words
 * would not do, so that a control can be known again later.
 */
#include "tests/monkey/Screen.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>

#include "Common/Layout/LayoutHost.h"
#include "Common/Layout/SDialog.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/Pressable.h"
#include "Common/Widgets/SButton.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameCache.h"
#include "engine/text/Label.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/Sight.h"

using namespace engine;

namespace {

/// The first words found below a node, depth first.
std::string wordsIn(const Node& node) {
    // A label without text does not end the search: its children are still looked through.
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) return label->text();
    for (const Ref<Node>& child : node.children()) {
        // Skips the whole branch below a hidden child, as its words are not on show either.
        if (!child->isVisible()) continue;
        if (std::string words = wordsIn(*child); !words.empty()) return words;
    }
    return {};
}

/// Where the node lies below its layout, as the indices of its ancestors, for a control without words.
std::string placeInLayout(const Node& node, const Node* layout) {
    std::string path;
    // Climbs until it meets the layout, or the root when there is none. The third child of the
    // layout's first child gets "/2" in the first round and "/0/2" in the second.
    for (const Node* at = &node; at && at != layout && at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        const auto index = std::ranges::find(siblings, at, [](const Ref<Node>& each) { return each.get(); });
        path = concat('/', index - siblings.begin(), path);
    }
    return path;
}

// Starts at the parent, so a node that is itself a layout host is placed in the one around it, and
// passes over hosts without a name. The pair is one object seen as a host, for its name, and as a
// node, for placeInLayout to compare with.
std::pair<const LayoutHost*, const Node*> layoutAbove(const Node& node) {
    for (const Node* at = node.parent(); at; at = at->parent()) {
        if (const auto* host = dynamic_cast<const LayoutHost*>(at); host && !host->layoutName().empty()) {
            return {host, at};
        }
    }
    return {nullptr, nullptr};
}

// A Pressable is judged by its own flags alone. Any other node counts only while the touch
// dispatcher has a priority for it.
bool listens(Node& node) {
    if (const auto* pressable = dynamic_cast<const Pressable*>(&node)) {
        return pressable->isTouchable() && pressable->getEnabled();
    }
    const auto* listener = dynamic_cast<const TouchListener*>(&node);
    return listener && touches().priorityOf(listener).has_value();
}

const SDialog* dialogAbove(const Node& node) {
    for (const Node* at = node.parent(); at; at = at->parent()) {
        if (const auto* dialog = dynamic_cast<const SDialog*>(at)) return dialog;
    }
    return nullptr;
}

/// What a player reads as the way out: the close and back icons of the frames, and the cancel buttons.
bool isWayOut(const Node& node, std::string_view words) {
    if (const auto* button = dynamic_cast<const SButton*>(&node); button && button->getUpFrame()) {
        for (const char* icon : {"button_close_01.png", "button_back_01.png"}) {
            if (button->getUpFrame() == spriteFrames().find(icon)) return true;
        }
    }
    // Looked up once, at the first call that gets this far, and kept for the rest of the run.
    static const std::string cancels[] = {LocalizedString("CommonMsgBox_Cancel"), LocalizedString("SignUpUI_Cancel")};
    return !words.empty() && std::ranges::find(cancels, words) != std::end(cancels);
}

/// A point of the node that lies in the window, its middle where it can.
std::optional<Point> placeOf(const Node& node) {
    const Rect window({}, view().designSize());
    const Point middle = Player::middleOf(&node);
    if (window.contains(middle)) return middle;
    // The middle is outside, so take the middle of the part that shows. In a window 960 wide, a
    // box from 900 to 1100 has its middle at 1000, and the touch goes to (900 + 960) / 2 = 930.
    const Rect box = node.worldBox();
    if (!box.intersects(window)) return std::nullopt;
    const float left = std::max(box.minX(), window.minX()), right = std::min(box.maxX(), window.maxX());
    const float bottom = std::max(box.minY(), window.minY()), top = std::min(box.maxY(), window.maxY());
    return Point((left + right) / 2, (bottom + top) / 2);
}

}  // namespace

std::string kindOf(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // With no buffer passed in, the demangler allocates the name with malloc, hence std::free as
    // the deleter. It gives null on failure, and the mangled name is returned then.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 ? plain.get() : mangled;
}

std::vector<Control> controlsOnScreen() {
    std::vector<Control> controls;
    for (Node* node : visibleNodes()) {
        if (!listens(*node)) continue;
        const auto place = placeOf(*node);
        if (!place) continue;
        const auto [host, layout] = layoutAbove(*node);
        const bool takesText = dynamic_cast<const CursorTextField*>(node) != nullptr;
        // What a field holds, and numbers such as counts and times, change while the control stays.
        const std::string words = takesText ? "" : wordsIn(*node);
        // A single digit rules the words out as a name. The cast parameter type matters, since
        // isdigit is undefined for negative values, which the bytes of UTF-8 text can be.
        const bool wordsName =
            !words.empty() && std::ranges::none_of(words, [](unsigned char c) { return std::isdigit(c) != 0; });
        // A button reading Buy in a layout named Shop becomes: Shop SButton "Buy". If it read "Buy
        // 5", its path would stand in place of the words.
        std::string name = concat(host ? host->layoutName() : "", host ? " " : "", kindOf(*node), ' ',
                                  wordsName ? concat('"', words, '"') : placeInLayout(*node, layout));
        const SDialog* dialog = dialogAbove(*node);
        // Words with digits still count here, though they were left out of the name.
        const bool labelled = !words.empty() && dynamic_cast<const Pressable*>(node) != nullptr;
        controls.push_back(
            {std::move(name), *place, takesText, dialog ? kindOf(*dialog) : "", isWayOut(*node, words), labelled});
    }
    return controls;
}

std::vector<std::string> dialogsOnScreen() {
    std::vector<std::string> kinds;
    for (const SDialog* dialog : visibleNodesOf<SDialog>()) kinds.push_back(kindOf(*dialog));
    return kinds;
}
