#include "tests/support/game/Sight.h"

#include <algorithm>
#include <cctype>

#include "Common/LocalizedString.h"
#include "Common/Widgets/DragView.h"
#include "Common/Widgets/PopupLayer.h"
#include "Common/Widgets/TapCallback.h"
#include "engine/render/Renderer.h"
#include "engine/render/Transform.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelWatch.h"
#include "tests/support/game/Settler.h"

using namespace engine;

namespace {

/// Glyphs come with a clear margin, and boxes may touch: up to so many points do not count.
constexpr float kSlack = 3;
/// A box's title sits on a bar that rides on the frame's upper edge.
constexpr float kTitleBarReach = 32;

Rect common(const Rect& a, const Rect& b) {
    const Point from(std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY()));
    return {from, Size(std::min(a.maxX(), b.maxX()) - from.x, std::min(a.maxY(), b.maxY()) - from.y)};
}

bool covers(const Rect& outer, const Rect& inner) {
    const Size shared = common(outer, inner).size;
    return shared.width >= inner.size.width - kSlack && shared.height >= inner.size.height - kSlack;
}

Rect windowBox() { return {{}, view().designSize()}; }

Rect boxOf(std::span<const Quad> glyphs) {
    Point from(INFINITY, INFINITY), to = -from;
    for (const Quad& glyph : glyphs) {
        for (const Vertex& corner : {glyph.bottomLeft, glyph.topRight}) {
            from = {std::min(from.x, corner.x), std::min(from.y, corner.y)};
            to = {std::max(to.x, corner.x), std::max(to.y, corner.y)};
        }
    }
    return {from, Size(to.x - from.x, to.y - from.y)};
}

/// The box of the world that the label now being drawn is confined to, if any.
std::optional<Rect> maskOf(const Label& label) {
    std::optional<Rect> mask;
    if (const auto pixels = renderer().scissor()) {
        const PixelRect viewport = view().viewport();
        mask = Rect(Point(pixels->x - viewport.x, pixels->y - viewport.y) / view().scale(),
                    Size(pixels->width, pixels->height) * (1 / view().scale()));
    }
    for (const Node* node = label.parent(); node; node = node->parent()) {
        const auto* clipper = dynamic_cast<const ClippingNode*>(node);
        if (!clipper || !clipper->stencil() || clipper->stencil()->contentSize().isEmpty()) continue;
        const Rect box = boxAround(clipper->toWorldMatrix(), clipper->stencil()->boundingBox());
        mask = common(box, mask.value_or(box));
    }
    return mask;
}

template <class T>
const T* enclosing(const Node* node) {
    for (; node; node = node->parent()) {
        if (const T* found = dynamic_cast<const T*>(node)) return found;
    }
    return nullptr;
}

void collect(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    for (const auto& child : node.children()) {
        if (child->zOrder() < 0) collect(*child, nodes);
    }
    nodes.push_back(&node);
    for (const auto& child : node.children()) {
        if (child->zOrder() >= 0) collect(*child, nodes);
    }
}

/// Whether a panel or a mask lies between two labels at that place, which puts them on different
/// screens. A button's face does not: a button on top of a text is a flaw.
bool areParted(const Node* lower, const Node* upper, const Rect& place, const std::vector<Node*>& nodes) {
    const auto from = std::find(nodes.begin(), nodes.end(), lower);
    return std::any_of(from, std::find(from, nodes.end(), upper), [&](const Node* node) {
        const auto* picture = dynamic_cast<const Tintable*>(node);
        return picture && picture->opacity() > 0 && !dynamic_cast<const Label*>(node) && !enclosing<Tappable>(node) &&
               covers(node->worldBox(), place);
    });
}

/// The element of `layer` that holds `node`, or null when `node` is not inside it.
const Node* childHolding(const Node& layer, const Node* node) {
    while (node && node->parent() != &layer) node = node->parent();
    return node;
}

/// Where the frame of the box that a label belongs to lies, with room above for its title, if it is in a box. A box is
/// a modal layer, and its frame the element with ID 1 or, where it has none, the sized element that holds the label:
/// some boxes keep their controls at the paths "2/..." inside a panel of their own.
std::optional<Rect> frameOf(const Label& label) {
    const auto* layer = enclosing<PopupLayer>(&label);
    if (!layer) return std::nullopt;
    const Node* frame = layer->childByTag(1);
    if (!frame || frame->contentSize().isEmpty()) frame = childHolding(*layer, &label);
    if (!frame || frame == &label || frame->contentSize().isEmpty()) return std::nullopt;
    const Rect box = frame->worldBox();
    return Rect(box.origin, Size(box.size.width, box.size.height + kTitleBarReach));
}

/// Whether `next` goes on where `text` stops, as the pieces of a rich text do.
bool runsOn(const Sight::Text& text, const Sight::Text& next) {
    const auto grandparent = [](const Node* node) { return node->parent() ? node->parent()->parent() : nullptr; };
    if (grandparent(text.label) != grandparent(next.label)) return false;
    const float reach = text.label->fontSize();
    const float drop = text.whole.center().y - next.whole.center().y;
    if (std::abs(drop) < reach / 2) return std::abs(next.whole.minX() - text.whole.maxX()) < reach;
    return drop > 0 && drop < 2 * reach && next.whole.minX() < text.whole.maxX();
}

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }
bool isWordLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)); }

bool isStringKey(const std::string& text) {
    if (LocalizedString(text, text) != text) return true;
    // A misspelt key, such as "MailText99", is in no file.
    const size_t number = text.find_last_not_of("0123456789") + 1;
    return number < text.size() && text.substr(0, number).ends_with("Text") &&
           std::all_of(text.begin(), text.end(), isWordLetter);
}

bool hasConversion(std::string_view text) {
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        const size_t letter = text.find_first_not_of("0123456789.-+l", at + 1);
        if (letter != text.npos && std::string_view("dsuif%").find(text[letter]) != text.npos) return true;
    }
    return false;
}

std::string named(const Sight::Text& text) {
    return concat('"', text.text, "\" at (", int(text.whole.minX()), ", ", int(text.whole.minY()), ')');
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) collect(*scene, nodes);
    return nodes;
}

Sight::Sight() {
    onLabelDrawn = [this](Label& label, std::string_view text, std::span<const Quad> glyphs) {
        if (glyphs.empty() || glyphs.front().topLeft.color.a == 0) return;
        const Rect whole = boxAround(renderer().matrix(), boxOf(glyphs));
        const auto mask = maskOf(label);
        const Rect shown = common(common(whole, mask.value_or(whole)), windowBox());
        if (shown.size.isEmpty()) return;
        std::erase_if(texts_, [&](const Text& shadow) {
            return shadow.text == text && (shadow.whole.origin - whole.origin).length() <= 2 * kSlack;
        });
        texts_.push_back({&label, std::string(text), whole, shown, mask.has_value()});
    };
    drawFrame();
    onLabelDrawn = nullptr;
}

std::optional<Point> Sight::find(std::string_view text) const {
    const Text* found = search(text, true);
    return found ? std::optional(found->shown.center()) : std::nullopt;
}

const Sight::Text* Sight::search(std::string_view words, bool wholeLabels) const {
    // Blanks are left out on both sides, since a line's end may have swallowed one.
    struct Letter {
        char value;
        const Text* text;
        bool mayBegin;
    };
    std::vector<Letter> letters;
    for (const Text& text : texts_) {
        if (&text != texts_.data() && !runsOn((&text)[-1], text)) letters.push_back({'\0', &text, true});
        bool first = true;
        char before = ' ';
        for (const char c : text.text) {
            const bool beginsWord = !wholeLabels && !(isWordLetter(before) && isWordLetter(c));
            if (!isBlank(c)) letters.push_back({c, &text, std::exchange(first, false) || beginsWord});
            before = c;
        }
    }
    letters.push_back({'\0', nullptr, true});

    std::string wanted(words);
    std::erase_if(wanted, isBlank);
    if (wanted.empty() || wanted.size() >= letters.size()) return nullptr;
    for (size_t at = letters.size() - wanted.size(); at-- > 0;) {
        if (letters[at].mayBegin && letters[at + wanted.size()].mayBegin &&
            std::equal(wanted.begin(), wanted.end(), &letters[at], [](char c, Letter l) { return c == l.value; }))
            return letters[at].text;
    }
    return nullptr;
}

std::vector<std::string> Sight::flaws() const {
    std::vector<std::string> flaws;
    const std::vector<Node*> nodes = visibleNodes();
    for (const Text& text : texts_) {
        const auto report = [&](std::string_view flaw) { flaws.push_back(concat(named(text), ' ', flaw)); };
        if (text.label->isClipped()) report("does not fit its box");
        const auto* map = enclosing<DragView>(text.label);
        if (!text.masked && !map && !covers(windowBox(), text.whole)) report("runs off the window");
        if (const auto box = frameOf(*text.label); box && !covers(*box, text.shown)) report("hangs out of its box");
        if (isStringKey(text.text)) report("is a string key");
        if (hasConversion(text.text)) report("is an unfilled format");
        for (const Text* lower = texts_.data(); lower != &text; ++lower) {
            const Rect overlap = common(lower->shown, text.shown);
            if (overlap.size.width <= kSlack || overlap.size.height <= kSlack) continue;
            if (enclosing<DragView>(lower->label) != map) continue;
            if (!areParted(lower->label, text.label, overlap, nodes)) report("overlaps " + named(*lower));
        }
    }
    return flaws;
}

std::string Sight::describe() const {
    std::string list;
    for (const Text& text : texts_) list += concat(list.empty() ? "\"" : ", \"", text.text, '"');
    return list.empty() ? "no text" : list;
}
