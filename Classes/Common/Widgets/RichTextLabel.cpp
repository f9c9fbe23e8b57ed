/*
 * Sets marked-up text as a page of word labels and pictures inside a scroll view. setText()
 * empties the page, brings the mark-up to life, parses it as XML and lets a Typesetter walk the
 * tree once; then the view is fitted to the box and the page is centred if asked. The page starts
 * at y = 0 and grows downwards, so its positions are negative. Words and pictures are also listed
 * in document order, and lookup by id, opacity and the word-by-word talk all work on that list.
 */
#include "Common/Widgets/RichTextLabel.h"

#include <algorithm>

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Markup.h"
#include "Common/Widgets/SScrollView.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kLeading = 2;  // a line is that much higher than its font
constexpr float kCenteringLeading = 3;
constexpr size_t kLongestWholeRun = 20;  // in the languages that wrap by words
constexpr float kSpareBytes = 2;         // kept back from the estimate of what fits
constexpr size_t kMeasuredFirst = 32;    // bytes
constexpr int kImageGap = 8, kLargestImage = 4096;
constexpr float kLargestPosition = 1e9f;

/// In this order. Tables and strings files write their mark-up escaped, so it is brought to life.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
    {"&gt;", ">"}, {"\r\n", "<br/>"}, {"\r", "<br/>"},   {"\n", "<br/>"},
    {"&lt;", "<"}, {"&quot;", " "},   {"<br>", "<br/>"},
};

// The bounds keep the cast defined, since a float beyond the range of int must not be converted.
int toInt(float value) { return static_cast<int>(std::clamp(value, -kLargestPosition, kLargestPosition)); }

}  // namespace

/// Scrolls a page of the height that it is told.
class RichTextLabel::View : public SScrollView {
public:
    explicit View(Node* page) {
        View::setContent(engine::create<Node>());
        getContent()->addChild(page);
        setScrollable(false);
    }

    void setScrollable(bool scrollable) {
        setScrollEnabled(scrollable);
        setTouchEnabled(scrollable);
    }
    void setPageHeight(float height) { pageHeight_ = height; }
    // The page hangs down from 0, so a height of 200 spans y from -200 to 0.
    Rect getRect() const override { return {0, -pageHeight_, getDimension().width, pageHeight_}; }

private:
    float pageHeight_ = 0;
};

/// One pass over a document, which fills the label's page. The parser bounds its depth.
class RichTextLabel::Typesetter {
public:
    explicit Typesetter(RichTextLabel& label)
        : label_(label), width_(label.box().width > 0 ? label.box().width : INFINITY) {
        resetFont();
        lineHeight_ = fontSize_ + kLeading;
    }

    void addChildren(const TiXmlNode& parent) {
        for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) parseNode(*node);
    }
    /// Settles the last line, and gives the size of the whole.
    Size finish() {
        // A line gets its place only once it is complete, because a bigger font may still raise
        // its height. Without any text the size is still one line high.
        if (line_) line_->setPositionY(lineBottom());
        return {widest_, -lineBottom()};
    }

private:
    enum ImageAlign { kTop = 0, kMiddle = 1 };

    /// The lines that stand beside an open image.
    struct SImgTagMeta {
        float top, bottom;
        bool lineStarted = false;
    };

    float lineBottom() const { return pen_.y - lineHeight_; }

    void resetFont() {
        fontName_ = label_.fontName();
        fontSize_ = label_.fontSize();
        color_ = label_.color();
    }

    void parseNode(const TiXmlNode& node) {
        if (node.ToText()) return addText(node.Value());
        const TiXmlElement* element = node.ToElement();
        if (!element) return;
        const std::string_view name = element->Value();
        if (name == "font") {
            addFont(*element);
        } else if (name == "br") {
            newLine();
        } else if (name == "img") {
            addImage(*element);
        } else if (const char* id = element->Attribute("id"); id && name == "tag") {
            // Notes the top of the current line for scrollToTag(). A repeated id keeps the last
            // position.
            label_.tagPositions_[parseInt(id)] = toInt(pen_.y);
        }
    }

    void addFont(const TiXmlElement& element) {
        if (const char* size = element.Attribute("size")) {
            fontSize_ = markup::fontSize(size);
            // The height only grows within a line: size 30 after size 16 raises it from 18 to 32,
            // and the words already placed move down with their line.
            lineHeight_ = std::max(lineHeight_, fontSize_ + kLeading);
        }
        if (const char* color = element.Attribute("color")) color_ = QylUtils::GetTextColor(color);
        if (const char* name = element.Attribute("name")) fontName_ = name;
        if (const char* text = element.Attribute("text")) addText(text);
        addChildren(element);
        resetFont();  // fonts do not stack
    }

    void addImage(const TiXmlElement& element) {
        const auto number = [&element](const char* name, float fallback) {
            const char* value = element.Attribute(name);
            return value ? parseInt(value) : toInt(fallback);
        };
        const char* source = element.Attribute("src");
        Sprite* sprite = QylUtils::createSprite(source && *source ? source : "NullFrame.png");
        sprite->setTag(number("id", kNoTag));
        label_.page_->addChild(sprite);
        label_.elements_.emplace_back(sprite);

        const Size own = sprite->contentSize();
        const int width = std::clamp(number("width", own.width), 0, kLargestImage);
        const int height = std::clamp(number("height", own.height), 0, kLargestImage);
        // A picture without a size would make the scale a division by zero.
        if (!own.isEmpty()) {
            sprite->setScaleX(width / own.width);
            sprite->setScaleY(height / own.height);
        }

        const float x = pen_.x;
        widest_ = std::max(widest_, x + width);
        // The picture does not move the pen. The indent pushes its children aside instead, on
        // every line until the element ends: beside a picture 40 wide, they start 48 further
        // right.
        indent_ = width + kImageGap;
        images_.push_back({pen_.y, lineBottom()});
        addChildren(element);
        // Copied after the children are set, since their line breaks move top and bottom, and
        // before the entry is dropped.
        const SImgTagMeta beside = images_.back();
        images_.pop_back();
        indent_ = 0;

        // Any number but 0 and 1 puts the picture at the bottom of the last line beside it. In the
        // middle, a top of 0 and a bottom of -36 give y = -18.
        const int align = number("align", kTop);
        if (align == kMiddle) {
            const int halfWidth = width / 2;  // so that the picture stays on whole pixels
            sprite->setPosition({x + halfWidth, (beside.top + beside.bottom) / 2});
        } else {
            sprite->setAnchor({0, align == kTop ? 1 : 0});
            sprite->setPosition({x, align == kTop ? beside.top : beside.bottom});
        }
    }

    /// Each word keeps the blanks that follow it, and has at least one.
    void addText(std::string_view text) {
        if (!line_) startLine();
        // Drops a single leading blank; two or more stay with the first word.
        if (text.find_first_not_of(' ') == 1) text.remove_prefix(1);
        while (!text.empty()) {
            const size_t wordEnd = text.find(' ', text.find_first_not_of(' '));
            std::string run(text.substr(0, text.find_first_not_of(' ', wordEnd)));
            // Must come before the blank is added, or it would cut more than the text holds. "ab
            // cd" gives "ab  " and then "cd ".
            text.remove_prefix(run.size());
            if (wordEnd == text.npos) run += ' ';
            addRun(run);
        }
    }

    void addRun(std::string_view run) {
        // Only such runs may be split. Any other word moves whole to the next line, and stays
        // whole there even if it is wider than the box.
        const bool cuts = GetCurrentLanguage() == Language::Chinese || run.size() > kLongestWholeRun;
        while (!run.empty()) {
            const float room = width_ - (pen_.x + indent_);
            // Most of an endless word goes to later lines, so its head is measured first.
            std::string_view part = markup::head(run, kMeasuredFirst);
            const auto word = make<Label>(part, fontName_, fontSize_);
            if (part.size() < run.size() && word->contentSize().width <= room) {
                part = markup::head(run, markup::kLongestRun);
                word->setText(part);
            }
            const float width = word->contentSize().width;
            const bool freshLine = pen_.x == 0;
            if (width <= room || !cuts) {
                if (width > room && !freshLine) newLine();
                place(*word);
                run.remove_prefix(part.size());
                continue;
            }
            // The average width of a byte gives a first guess: with room for 100 and 20 bytes that
            // take 160, 100 / 8 - 2 makes 10 bytes.
            const float estimate = room > 0 ? room / (width / part.size()) - kSpareBytes : 0;
            // If nothing fits, the loop tries again on a new line, so on a fresh line at least
            // something has to be taken or the loop would not end.
            const size_t taken = markup::showFitting(*word, part, std::max(0, toInt(estimate)), room, freshLine);
            if (taken > 0) place(*word);
            run.remove_prefix(taken);
            // A lone blank left over is dropped, so that it does not open a line of its own.
            if (run.empty() || (taken > 0 && run == " ")) return;
            newLine();
        }
    }

    void place(Label& word) {
        word.setAnchor({0, 0});
        // The height stays 0 within the line's node, which is itself moved when the line is
        // settled.
        word.setPosition({pen_.x + indent_, 0});
        word.setColor(color_);
        pen_.x += word.contentSize().width;
        widest_ = std::max(widest_, pen_.x + indent_);
        line_->addChild(&word);
        label_.elements_.emplace_back(&word);
    }

    void newLine() {
        if (line_) line_->setPositionY(lineBottom());
        // The order matters from here on. The top of an open picture needs the old line's height,
        // and startLine() notes the bottom with the new one. From a top of 0, a height of 18 and a
        // margin of 4 move the pen to -22 and the picture's top to -4.
        pen_ = {0, lineBottom() - label_.lineMargin_};
        if (!images_.empty() && !std::exchange(images_.back().lineStarted, true)) {
            images_.back().top = pen_.y + lineHeight_;
        }
        lineHeight_ = fontSize_ + kLeading;
        ++label_.lineCount_;
        startLine();
    }

    void startLine() {
        line_ = make<Node>();
        label_.page_->addChild(line_);
        if (!images_.empty()) images_.back().bottom = lineBottom();
    }

    RichTextLabel& label_;
    const float width_;
    std::string fontName_;
    float fontSize_ = 0;
    Color color_;
    Point pen_;  ///< without the indent, at the top of the line
    float indent_ = 0, lineHeight_ = 0, widest_ = 0;
    Ref<Node> line_;
    std::vector<SImgTagMeta> images_;
};

RichTextLabel::RichTextLabel(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                             VAlign vAlign)
    : Label("", fontName, fontSize, box, hAlign, vAlign), page_(make<Node>()) {
    scrollView_ = make<View>(page_);
    addChild(scrollView_);
    // The base class gets no text at first, because setText() needs the page and the view to
    // exist.
    RichTextLabel::setText(text);
}

RichTextLabel* RichTextLabel::create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                                     HAlign hAlign, VAlign vAlign) {
    return engine::create<RichTextLabel>(text, fontName, fontSize, box, hAlign, vAlign);
}

void RichTextLabel::setText(std::string_view text) {
    markup_ = text;
    // The base label stays empty for mark-up, which would otherwise be drawn raw as well.
    Label::setText(isHtmlText_ ? std::string_view() : markup_);
    clearPage();
    if (isHtmlText_) parseMarkup();
}

void RichTextLabel::clearPage() {
    page_->removeAllChildren();
    elements_.clear();
    lineCount_ = 1;
    scrollView_->setPageHeight(0);
    scrollView_->scrollToBegin();
}

void RichTextLabel::parseMarkup() {
    std::string text = markup_;
    // A carriage return with a line feed is replaced before either alone, or it would make two
    // breaks. The plain break comes last, so that one that was written escaped is closed too.
    for (const auto& [from, to] : kReplacements) QylUtils::ReplaceString(text, from, to);
    TiXmlDocument document;
    // The added root makes plain text and several elements side by side one XML document.
    parseXml(concat("<root>", text, "</root>"), document);  // damaged mark-up shows what came before the fault

    Typesetter typesetter(*this);
    if (const TiXmlElement* root = document.RootElement()) typesetter.addChildren(*root);
    const Size size = typesetter.finish();
    textHeight_ = size.height;

    // A box without a width does not wrap, and one without a height does not clip.
    const bool clips = !box().isEmpty();
    scrollView_->resize(toInt(box().width), toInt(box().height));
    scrollView_->setEnableMask(clips);
    // Puts the top of the page at the top of the box.
    scrollView_->setPositionY(box().height);
    scrollView_->setPageHeight(textHeight_);
    if (autoScroll_) scrollView_->setScrollable(clips && textHeight_ > box().height);
    placeLines(size.width);
}

void RichTextLabel::placeLines(float textWidth) {
    // Counts with the label's own font, not with the measured lines. Size 16 without a margin
    // gives 19 a line, so 2 lines in a box of 100 leave 62 spare and the page moves down by 31.
    // Sideways, only a single line is centred.
    const float pitch = std::trunc(lineMargin_ + fontSize() + kCenteringLeading);
    const float spareHeight = box().height - pitch * lineCount_;
    page_->setPosition({centersLine_ && lineCount_ == 1 ? toInt((box().width - textWidth) / 2) : 0,
                        centersVertically_ && spareHeight > 0 ? -toInt(spareHeight / 2) : 0});
}

Node* RichTextLabel::getElementByTag(int id) const {
    // With a repeated id the first element wins; an unknown one gives null.
    const auto found = std::ranges::find_if(elements_, [id](const Node* element) { return element->tag() == id; });
    return found == elements_.end() ? nullptr : found->get();
}

SScrollView* RichTextLabel::getScrollView() const { return scrollView_; }

void RichTextLabel::scrollToTag(int id) { scrollView_->scrollTo(tagPositions_[id]); }

void RichTextLabel::setPriority(int priority) { scrollView_->setPriority(priority); }

void RichTextLabel::setTapFunc(TapCallback callback) { scrollView_->setScrollTapFunc(std::move(callback)); }

void RichTextLabel::setOpacity(uint8_t opacity) {
    if (!isHtmlText_) Label::setOpacity(opacity);
    // Whatever is added to the elements has to be Tintable, or this cast throws.
    for (Node* element : elements_) dynamic_cast<Tintable&>(*element).setOpacity(opacity);
}

void RichTextLabel::TalkText(std::string_view text) {
    setText(text);
    for (Node* element : elements_) element->setVisible(false);
    revealed_ = 0;
    talkEnded_ = false;
}

void RichTextLabel::visit() {
    Label::visit();
    // Shows one more element per visit, after drawing, so it first appears on the next visit.
    if (!talkEnded_) revealNext();
}

void RichTextLabel::revealNext() {
    if (revealed_ < elements_.size()) return elements_[revealed_++]->setVisible(true);
    // Set before the callback, which may start the next TalkText() and clear it again. With 3
    // elements the fourth visit gets here; plain text has none and gets here on the first.
    talkEnded_ = true;
    talkEnd_(this, {});
}
