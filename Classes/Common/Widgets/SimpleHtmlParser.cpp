#include "Common/Widgets/SimpleHtmlParser.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Common/Widgets/Markup.h"
#include "Common/Widgets/TouchClip.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kLeftMargin = 5, kBarInset = 5, kExtentMargin = 10;
constexpr int kLargestLineHeight = 1000;
constexpr size_t kShortestSplitPiece = 20;  // bytes
constexpr float kHeightEasing = 0.3f;

}  // namespace

SimpleHtmlParser::SimpleHtmlParser(int width, int height, int lineHeight)
    : SScrollView(width, height), lineHeight_(std::clamp(lineHeight, 1, kLargestLineHeight)) {
    setPriority(kNineSliceButtonPriority);
    SScrollView::setContent(create<Node>());
    setMask({0, 0, width, height});
    clearData();
}

void SimpleHtmlParser::setString(std::string_view text) {
    clearData();
    appendData(text);
}

void SimpleHtmlParser::appendData(std::string_view text) {
    while (!entries_.empty() && entries_.size() >= entryLimit_) removeLine();
    std::string whole(text);
    QylUtils::NormalUtf8String(whole);
    if (whole.find("<html>") == whole.npos) whole = concat("<html>", whole, "</html>");
    QylUtils::ReplaceString(whole, "&nbsp;", " ");
    QylUtils::ReplaceString(whole, "<br>", "<br/>");
    entries_.push_back({std::move(whole)});
    parserHtmlText(entries_.back());
}

void SimpleHtmlParser::clearData() {
    getContent()->removeAllChildren();
    entries_.clear();
    penY_ = lineHeight_ / 2;
    linkTouch_ = nullptr;
    scrollToBegin(false, false);
}

void SimpleHtmlParser::removeLine() {
    const int height = entries_.front().height;
    entries_.front().words->removeFromParent();
    entries_.pop_front();
    moveAllLabel(0, height);
    penY_ += height;
}

void SimpleHtmlParser::moveAllLabel(float dx, float dy) {
    for (const Entry& entry : entries_) {
        for (Node* word : entry.words->children()) word->setPosition(word->position() + Point(dx, dy));
    }
}

void SimpleHtmlParser::resize(int width, int height) {
    SScrollView::resize(width, height);
    setMask({0, 0, width, height});
    getContent()->removeAllChildren();
    penY_ = lineHeight_ / 2;
    for (Entry& entry : entries_) parserHtmlText(entry);
    scrollToEnd();
}

Rect SimpleHtmlParser::getRect() const {
    const auto hasWords = [](const Entry& entry) { return !entry.words->children().empty(); };
    const auto first = std::ranges::find_if(entries_, hasWords);
    if (first == entries_.end()) return {};
    const Point start = first->words->children().front()->position();
    const Point end = std::find_if(entries_.rbegin(), entries_.rend(), hasWords)->words->children().back()->position();
    return {end, {getDimensionWidth() + kExtentMargin, start.y + lineHeight_ - end.y}};
}

void SimpleHtmlParser::enableScrollBar() {
    setScrollFrame("scrollbar.png", "scrollbg.png", getDimensionWidth() - kBarInset);
}

// Laying out.

void SimpleHtmlParser::parserHtmlText(Entry& entry) {
    const int top = penY_;
    entry.words = make<Node>();
    entry.hrefs.clear();
    getContent()->addChild(entry.words);
    newLine();

    TiXmlDocument document;
    parseXml(entry.text, document);  // damaged mark-up shows what came before the fault
    if (const TiXmlElement* root = document.RootElement()) {
        for (auto* node = root->FirstChild(); node; node = node->NextSibling()) parserNode(entry, *node, {});
    }
    entry.height = top - penY_;
}

// The parser bounds the depth.
void SimpleHtmlParser::parserNode(Entry& entry, const TiXmlNode& node, Style style) {
    if (node.ToText()) return textHandler(entry, node.Value(), style);
    const TiXmlElement* element = node.ToElement();
    if (!element) return;
    const std::string_view name = element->Value();
    if (name == "br") return newLine();
    if (name == "font") {
        style.font = {};
        if (const char* color = element->Attribute("color")) style.font.color = QylUtils::GetTextColor(color);
        if (const char* size = element->Attribute("size")) {
            style.font.size = static_cast<int>(markup::fontSize(size));
            lineHeight_ = std::max(lineHeight_, style.font.size);
        }
    } else if (name == "a") {
        const char* href = element->Attribute("href");
        style.link = 0;
        if (href && *href) {
            entry.hrefs.emplace_back(href);
            style.link = static_cast<int>(entry.hrefs.size());
        }
    } else {
        return;
    }
    for (auto* child = node.FirstChild(); child; child = child->NextSibling()) parserNode(entry, *child, style);
}

// The blanks at both ends stay; those between two words become one, in front of the second.
void SimpleHtmlParser::textHandler(Entry& entry, std::string_view text, Style style) {
    size_t from = 0;
    for (size_t word = text.find_first_not_of(' '); word != text.npos; word = text.find_first_not_of(' ', from)) {
        const size_t start = from == 0 ? 0 : word - 1;
        from = std::min(text.find(' ', word), text.size());
        multiText(entry, text.substr(start, from - start), style);
    }
    if (from > 0 && from < text.size()) multiText(entry, text.substr(from), style);
}

void SimpleHtmlParser::multiText(Entry& entry, std::string_view run, Style style) {
    std::vector<std::string> pieces;
    QylUtils::stringToList(run, "\n", pieces);
    for (const std::string& piece : pieces) piece == "\n" ? newLine() : addPiece(entry, piece, style);
}

void SimpleHtmlParser::addPiece(Entry& entry, std::string_view piece, Style style) {
    const auto room = [this] { return getDimension().width - penX_; };
    const std::string_view measured = markup::head(piece, markup::kLongestRun);
    Ref<Label> word = createTextLabel(measured, style);
    const float width = word->contentSize().width;
    if (width > room() && piece.size() < kShortestSplitPiece && penX_ > kLeftMargin) newLine();
    if (width <= room() && measured == piece) return place(entry, *word);

    const int byteWidth = std::max(1, static_cast<int>(width / measured.size()));
    while (true) {
        const size_t taken =
            markup::showFitting(*word, piece, perLineLetterNum(byteWidth), room(), penX_ == kLeftMargin);
        if (taken > 0) place(entry, *word);
        piece.remove_prefix(taken);
        if (piece.empty()) return;
        newLine();
        word = createTextLabel("", style);
    }
}

size_t SimpleHtmlParser::perLineLetterNum(int byteWidth) const {
    const int bytes = static_cast<int>(std::max(0.f, getDimension().width - penX_) / byteWidth);
    return bytes > 2 ? bytes - 1 : bytes == 0 ? byteWidth : bytes;
}

Ref<Label> SimpleHtmlParser::createTextLabel(std::string_view text, Style style) const {
    auto word = make<Label>(text, fontName_, style.font.size);
    word->setAnchor({0, 0.5});
    word->setColor(style.font.color);
    word->setTag(style.link);
    return word;
}

void SimpleHtmlParser::place(Entry& entry, Label& word) {
    word.setPosition({penX_, penY_});
    penX_ += static_cast<int>(word.contentSize().width);
    entry.words->addChild(&word);
}

void SimpleHtmlParser::newLine() {
    penX_ = kLeftMargin;
    penY_ -= lineHeight_;
}

// Of a thousand entries only those in view are drawn.
void SimpleHtmlParser::drawTree() {
    const float top = -getContent()->position().y + lineHeight_;
    const float bottom = top - getDimension().height - 2 * lineHeight_;
    for (const Entry& entry : entries_) {
        const auto& words = entry.words->children();
        entry.words->setVisible(!words.empty() && words.front()->position().y >= bottom &&
                                words.back()->position().y <= top);
    }
    SScrollView::drawTree();
}

// The height.

void SimpleHtmlParser::setDisplayLines(int lines, bool animated) {
    targetHeight_ = animated ? lines * lineHeight_ : 0;
    if (!animated) resize(getDimensionWidth(), lines * lineHeight_);
}

void SimpleHtmlParser::update(float seconds) {
    SScrollView::update(seconds);
    if (std::abs(targetHeight_) > 1) stepHeight();
}

void SimpleHtmlParser::stepHeight() {
    const float height = getDimension().height, distance = targetHeight_ - height;
    const float easing = std::clamp(distance, -kHeightEasing, kHeightEasing), step = distance - easing;
    const bool arrived = std::abs(step) < 1;
    targetHeight_ = arrived ? 0 : targetHeight_ + easing;
    resize(getDimensionWidth(), static_cast<int>(arrived ? height : height + step));
}

// Touches.

std::optional<std::string> SimpleHtmlParser::hrefAt(const Touch& touch) const {
    const Point place = getContent()->toLocal(touch);
    const bool inView = isTouchMe(touch);
    for (const Entry& entry : entries_) {
        for (const Node* word : entry.words->children()) {
            if (word->tag() == 0) continue;
            // A touch area may reach beyond the view, but only that of a word which is in it.
            if (!inView && !mask().contains(word->position() + getContent()->position())) continue;
            const Rect box = word->boundingBox();
            Rect area{box.origin, {box.size.width, lineHeight_}};
            if (const float width = linkTouchSize_.width; width > 0) {
                area.origin.x = box.center().x - width / 2;
                area.size.width = width;
            }
            if (const float height = linkTouchSize_.height; height > 0) {
                area.origin.y = box.center().y - height / 2;
                area.size.height = height;
            }
            if (area.contains(place)) return entry.hrefs[word->tag() - 1];
        }
    }
    return std::nullopt;
}

bool SimpleHtmlParser::onTouchBegan(Touch& touch) {
    if (!isVisible() || !isParentVisible() || isClippedAway(*this, touch)) return false;
    const bool taken = SScrollView::onTouchBegan(touch);
    const auto href = hrefAt(touch);
    linkTouch_ = href ? &touch : nullptr;
    clickedHref_ = href.value_or("");
    return href || (taken && isScrollEnabled());
}

void SimpleHtmlParser::onTouchMoved(Touch& touch) {
    const float threshold = linkTouchSize_.height > 0 ? linkTouchSize_.height : lineHeight_;
    const Point offset = toLocal(touch) - toLocal(touch.startLocation());
    const bool strayed = std::max(std::abs(offset.x), std::abs(offset.y)) > threshold;
    if (strayed && linkTouch_ == &touch) linkTouch_ = nullptr;
    if (strayed || wasDragged()) SScrollView::onTouchMoved(touch);
}

void SimpleHtmlParser::onTouchEnded(Touch& touch) {
    if (linkTouch_ != &touch) return SScrollView::onTouchEnded(touch);
    linkTouch_ = nullptr;
    if (follows(touch)) abandonTouch();
    onClickHref(std::exchange(clickedHref_, {}), toLocal(touch));
}
