#pragma once

#include <deque>
#include <optional>

#include "Common/Widgets/SScrollView.h"

class TiXmlNode;

namespace engine {
class Label;
}

/// A scrolling list of entries, each starting a new line and written with <font size color>,
/// <a href> and <br/>. Entities show as the characters that they stand for; pass a player's words
/// through escapeMarkup().
class SimpleHtmlParser : public SScrollView {
public:
    static constexpr int kDefaultLineHeight = 25;

    explicit SimpleHtmlParser(int width = 0, int height = 0, int lineHeight = kDefaultLineHeight);
    static SimpleHtmlParser* standIn() { return engine::create<SimpleHtmlParser>(); }

    /// Makes that the only entry.
    void setString(std::string_view text);
    /// At the limit, the oldest entry makes way.
    void appendData(std::string_view text);
    void clearData();
    void setEntryLimit(size_t limit) { entryLimit_ = limit; }

    /// For what is laid out from now on.
    void setFontName(std::string_view name) { fontName_ = name; }
    /// It grows to the largest font size met.
    int getLineHeight() const { return lineHeight_; }
    int getDisplayLines() const { return getDimensionHeight() / lineHeight_; }
    void setDisplayLines(int lines, bool animated = false);
    /// The touch area about the middle of each word of a link. A side of 0 or less stays the default.
    void setHrefTouchCoustomSize(int width, int height) { linkTouchSize_ = {width, height}; }
    void enableScrollBar();
    void moveAllLabel(float dx, float dy);

    /// Lays everything out again and shows the end.
    void resize(int width, int height) override;
    /// As high as the lines from the first word to the last.
    engine::Rect getRect() const override;

    /// A link was tapped at that point of the view.
    virtual void onClickHref(const std::string& /*href*/, engine::Point /*where*/) {}

    void update(float seconds) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void drawTree() override;

private:
    struct Entry {
        std::string text;
        engine::Ref<engine::Node> words{};  ///< a word's tag is the number of its link from 1, or 0
        std::vector<std::string> hrefs{};
        int height = 0;
    };
    struct SFontMeta {
        engine::Color color{};
        int size = 20;
    };
    /// What a word takes from the elements around it.
    struct Style {
        SFontMeta font{};
        int link = 0;
    };

    void parserHtmlText(Entry& entry);
    void parserNode(Entry& entry, const TiXmlNode& node, Style style);
    void textHandler(Entry& entry, std::string_view text, Style style);
    void multiText(Entry& entry, std::string_view run, Style style);
    void addPiece(Entry& entry, std::string_view piece, Style style);
    engine::Ref<engine::Label> createTextLabel(std::string_view text, Style style) const;
    size_t perLineLetterNum(int byteWidth) const;
    void place(Entry& entry, engine::Label& word);
    void newLine();
    void removeLine();

    std::optional<std::string> hrefAt(const engine::Touch& touch) const;
    void stepHeight();

    std::deque<Entry> entries_;
    size_t entryLimit_ = 1000;
    std::string fontName_ = "MagistralC";
    int lineHeight_;
    int penX_ = 0, penY_ = 0;  ///< at the middle of the line
    float targetHeight_ = 0;

    engine::Size linkTouchSize_;
    engine::Weak<engine::Touch> linkTouch_;  ///< began on a link and has not strayed
    std::string clickedHref_;
};
