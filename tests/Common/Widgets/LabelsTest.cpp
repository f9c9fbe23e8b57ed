/*
 * Lays out outlined labels, links, rich text, an HTML-like view and a marquee, and checks the
 * words, positions and colours that result, along with the touches they answer. Most tests build a
 * widget from a markup string, collect the word labels below it in order and compare their joined
 * text or world boxes. Rich text and the HTML view parse and space words differently, so the same
 * input can give different expectations. Scrolling, talking and marquee tests also need frames to
 * pass before the result can be read.
 */
#include "Common/Widgets/AnimateWrapLabel.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Common/Widgets/LinkLabel.h"
#include "Common/Widgets/Markup.h"
#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SimpleHtmlParser.h"
#include "engine/render/Renderer.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

/// The labels below a node, in reading order. None below a node that is missing, so that the test fails, not crashes.
std::vector<Label*> wordsOf(const Node* node) {
    std::vector<Label*> words;
    if (!node) return words;
    for (Node* child : node->children()) {
        if (auto* word = dynamic_cast<Label*>(child)) words.push_back(word);
        // A label's own children follow it directly, because the search goes below each child
        // whether or not it is a label.
        std::ranges::copy(wordsOf(child), std::back_inserter(words));
    }
    return words;
}

std::string textOf(const Node* node) {
    std::string text;
    // Adds nothing between the words, so spaces in an expected text come from the labels
    // themselves.
    for (const Label* word : wordsOf(node)) text += word->text();
    return text;
}

std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

struct HtmlView : SimpleHtmlParser {
    using SimpleHtmlParser::SimpleHtmlParser;
    // Links are joined in one string, so comparing it with a single x also proves that there was
    // just one click.
    void onClickHref(const std::string& href, Point) override { clicks += href; }
    std::string clicks;
};

class Labels : public LayoutTest {
protected:
    RichTextLabel* rich(std::string_view text, Size box = {300, 200}) {
        auto* label = add<RichTextLabel>(text, "", 20, box);
        // With its corner at the origin, the default box reaches up to y = 200. Expected heights
        // are therefore written as 200 minus the distance from the top.
        label->setAnchor({0, 0});
        return label;
    }
    HtmlView* html(std::string_view text, int width = 300, int height = 100) {
        auto* view = add<HtmlView>(width, height);
        // Stands above the rich text box, so that both can be on the stage at once without
        // overlapping.
        view->setPosition({0, 400});
        view->setString(text);
        return view;
    }
};

TEST_F(Labels, AnOutlineSurroundsTheTextInOneDrawCall) {
    auto* label = add<CustomLabelTTF>("HI", "", 40);
    label->setPosition({100, 100});
    label->setColor(kRed);
    const Rect plain = look().inkBox();
    label->setBorderColor(kGreen);
    const Screen screen = look();
    // The outline reaches 1 point further left and 2 right, 3 down and 1 up, which makes the box 3
    // wider and 4 taller.
    EXPECT_EQ(screen.inkBox(), Rect(plain.minX() - 1, plain.minY() - 3, plain.size.width + 3, plain.size.height + 4));
    // The text's own colour must still be on top of the outline.
    EXPECT_EQ(screen.at(plain.minX() + 2, plain.center().y), kRed);

    // The counter is cleared after the label has been drawn for the picture, then the label is
    // drawn and flushed by hand, so that only its own calls are counted.
    renderer().stats() = {};
    label->visit();
    renderer().flush();
    EXPECT_EQ(renderer().stats().drawCalls, 1u);
}

TEST_F(Labels, ALinkIsShortenedByWholeCharactersAndGrowsBack) {
    const std::string name = repeated("舰队", 2000);
    auto* link = add<LinkLabel>(name, "", 20, Size(100, 20));
    // Each of these characters takes several bytes. Cutting between bytes would leave a broken
    // character before the dots.
    EXPECT_EQ(link->shownText(), "舰队舰队...");
    // The box is narrower than the dots, yet at least three characters stay: abc is shown whole
    // and Vega Gate becomes Veg and the dots.
    link->setDimensions({5, 20});
    link->setString("abc");
    EXPECT_EQ(link->shownText(), "abc");
    link->setString("Vega Gate");
    EXPECT_EQ(link->shownText(), "Veg...");
    link->setDimensions({300, 20});
    EXPECT_EQ(link->shownText(), "Vega Gate");
}

TEST_F(Labels, ALinkAnswersInItsTouchAreaAndUnderlinesInItsOwnColour) {
    auto* link = show<LinkLabel>(R"(<LinkLabel Text="Go" Href="a:1" PositionX="200" PositionY="200"
        SublineColor="#00FF00" TextColor="#FF0000" CustomTouchSize="{200,60}"/>)");
    std::string heard;
    link->setLinkCallback({link, [&](Node*, const TapData& data) { heard += data.text; }});
    EXPECT_EQ(look().at(205, 200), kGreen);
    const Point middle = link->worldBox().center();
    // The touch area reaches 100 points to each side and 30 up and down. This tap, 105 to the
    // right, misses, while the drag starting at 95 and 25 counts even though it ends far away.
    tap(middle + Point(105, 0));
    drag(middle + Point(95, 25), {600, 600});
    link->setTouchable(false);
    tap(middle);
    EXPECT_EQ(heard, "a:1");
    link->setShowSubline(false);
    EXPECT_EQ(look().at(205, 200), kBlack);
}

TEST_F(Labels, RichTextReadsItsMarkup) {
    // Entities are decoded before tags are read, so an escaped br breaks the line too. The content
    // of an unknown tag is dropped, and a closing tag that does not match ends the reading but
    // keeps what came before.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"a&lt;br/&gt;b<br>c\r\nd", "a b c d ", 4},
        {" a  b&quot;c", "a  b c ", 1},
        {"<font text='   '/>a<b>gone</b>", "    a ", 1},
        {"kept <font>too</wrong> lost", "kept too ", 1},
    };
    for (const auto& [markup, shown, lines] : cases) {
        const auto* label = rich(markup);
        EXPECT_EQ(textOf(label), shown);
        EXPECT_EQ(label->getLineAmount(), lines) << markup;
    }

    const auto* label = rich("<font color='#ff0000'>a<font size='30'>b</font>c</font>");
    const auto words = wordsOf(label);
    EXPECT_EQ(words[1]->color(), kRed);
    // The inner font inherits red, but after it closes the text returns to the defaults rather
    // than to the outer font.
    EXPECT_EQ(words[2]->color(), kWhite);
    EXPECT_EQ(words[2]->fontSize(), 20);
    EXPECT_EQ(words[0]->worldBox().minY(), 200 - 32);
}

TEST_F(Labels, RichTextCutsWordsAtTheLineEndAndFlowsBesideAnImage) {
    const auto cut = wordsOf(rich("Go reconnaissance", {130, 200}));
    // The long word does not fit beside the first one and is cut in two, with no letter lost
    // between the parts.
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[1]->text() + cut[2]->text(), "reconnaissance ");

    const auto* label = rich("<img id='4' src='resource_gold.png' align='1' width='58' height='58'>a<br/>b</img>");
    // Both lines start 8 points to the right of the 58 wide image.
    for (const Label* word : wordsOf(label)) EXPECT_EQ(word->position().x, 66);
    EXPECT_EQ(label->getElementByTag(4)->position(), Point(29, -27));
    // Two lines of 22 with 5 between them make 49.
    EXPECT_EQ(label->getTextHeight(), 49);
}

TEST_F(Labels, RichTextScrollsWhenTallAndCentresWhenShort) {
    auto* label = rich("a\nb\n<tag id='3'/>" + repeated("c\n", 20));
    SScrollView* view = label->getScrollView();
    label->scrollToTag(3);
    // Two lines of 27, spacing included, lie above the tag. A tag that does not exist scrolls to
    // the top instead.
    EXPECT_EQ(view->getRealPoint(), 54);
    label->scrollToTag(9);
    EXPECT_EQ(view->getRealPoint(), 0);
    drag({50, 50}, {50, 150});
    EXPECT_GT(view->getRealPoint(), 50);

    label->setHorizontalAlign(true);
    label->setVerticalAlign(true);
    label->setString("short");
    // A text that fits must not move when dragged, so the box below is still the centred one.
    drag({50, 50}, {50, 150});
    const Rect box = wordsOf(label)[0]->worldBox();
    EXPECT_NEAR(box.center().x, 150, 1);
    // The free height is shared out evenly: (200 - 27) / 2 is 86.5, taken as 86, and the word
    // itself is 22 high.
    EXPECT_EQ(box.minY(), 200 - 86 - 22);
}

TEST_F(Labels, RichTextTalksAWordAFrame) {
    auto* label = rich("");
    int ends = 0;
    label->setTalkEndCallback({label, [&] { ++ends; }});
    label->TalkText("one two");
    // All words exist as soon as talking starts and are merely hidden, so they can be collected
    // before the first frame.
    const auto words = wordsOf(label);
    frames();
    EXPECT_TRUE(words[0]->isVisible() && !words[1]->isVisible());
    frames();
    EXPECT_TRUE(words[1]->isVisible() && !label->isTalkEnd());
    frames(3);
    EXPECT_EQ(ends, 1);

    // Markup without a single word must still finish and report its end, or a caller waiting for
    // it would hang.
    label->TalkText("<br/>");
    frames();
    EXPECT_TRUE(label->isTalkEnd());
    EXPECT_EQ(ends, 2);
}

TEST_F(Labels, EscapedTextNeverBecomesMarkup) {
    for (const std::string text :
         {"<a href='x'>tap</a>", "&lt;br/&gt;", "</font><html>", "\"a\"&nbsp;&amp;&#60;&#", "<br><![CDATA[<!--"}) {
        const std::string escaped = escapeMarkup(text);
        // Rich text puts a space after the last word, which the HTML view does not.
        EXPECT_EQ(textOf(rich("<font>" + escaped + "</font>", {900, 50})), text + ' ');
        EXPECT_EQ(textOf(rich("<font text='" + escaped + "'/>", {900, 50})), text + ' ');
        EXPECT_EQ(textOf(html(escaped, 900)), text);
    }
    // Here entities are decoded after the tags are read, so the escaped link stays plain text.
    EXPECT_EQ(textOf(html("&lt;a href=&quot;x&quot;&gt;b&lt;/a&gt;")), "<a href=\"x\">b</a>");
}

TEST_F(Labels, HostileTextIsLaidOutWithinTheBox) {
    for (const int width : {1, 200}) {
        for (const std::string& word : {repeated("Wiii", width * 25), repeated("舰", width * 25)}) {
            const Node* views[] = {rich(word, {width, 50}), html("i " + word, width)};
            EXPECT_TRUE(textOf(views[0]).starts_with(word));
            EXPECT_TRUE(textOf(views[1]).ends_with(word));
            for (const Label* part : wordsOf(&stage())) {
                // A byte whose top two bits are 10 continues a character. A word starting with one
                // would have been cut inside a character.
                ASSERT_NE(part->text()[0] & 0xC0, 0x80) << "cut inside a character";
                // A box 1 point wide cannot hold even one character, so the right edge is checked
                // only for the wider box.
                if (width > 1) ASSERT_LE(part->worldBox().maxX(), width);
            }
            stage().removeAllChildren();
        }
    }
    // Covers very deep nesting, bytes that are not valid text, a character cut short, a huge font
    // size, character codes that stand for no character and a negative width. Only the text before
    // them has to survive.
    for (const std::string& bad : {repeated("<font>", 20000), repeated("\x80\xE8\xFF", 100), std::string("\xF0\x9F"),
                                   std::string("<font size='1e30'>&#xD800;&#0;</font><img width='-9'/>")}) {
        EXPECT_TRUE(textOf(rich("ok " + bad)).starts_with("ok"));
        EXPECT_TRUE(textOf(html("ok " + bad)).starts_with("ok"));
        frames();
    }
}

TEST_F(Labels, HtmlFontsNestAndTheOldestEntryMakesWay) {
    auto* view = html("<font color='#FF0000'>a   b<font>c</font>d</font><br><br>e");
    EXPECT_EQ(textOf(view), "a bcde");
    // Unlike in rich text, the inner font does not inherit the colour, and closing it brings the
    // outer one back.
    EXPECT_EQ(wordsOf(view)[2]->color(), kWhite);
    EXPECT_EQ(wordsOf(view)[3]->color(), kRed);
    // Three lines of 25: the text, the empty line left by the double break, and the last letter.
    EXPECT_EQ(view->getRect().size.height, 75);

    const Point first = wordsOf(view)[0]->position();
    view->setEntryLimit(2);
    view->appendData("f");
    // The original text and f fill the limit of two, so adding g drops the original and the rest
    // moves up to its place.
    view->appendData("g");
    EXPECT_EQ(textOf(view), "fg");
    EXPECT_EQ(wordsOf(view)[0]->position(), first);

    view->setDisplayLines(8, true);
    frames(3);
    EXPECT_NEAR(view->getDimensionHeight(), 200, 1);
    EXPECT_EQ(textOf(view), "fg");
}

TEST_F(Labels, AnHtmlPieceOfTwentyBytesIsSplitAndAShorterOneMovesWhole) {
    const std::string first = repeated("i", 40);
    for (const int bytes : {19, 20}) {
        const std::string piece = " " + repeated("i", bytes - 1);
        const auto width = [](const std::string& text) { return make<Label>(text, "MagistralC")->contentSize().width; };
        // Half the piece fits beside the first word.
        auto* view = html(first + piece, static_cast<int>(5 + width(first) + width(piece) / 2));
        const auto words = wordsOf(view);
        ASSERT_GE(words.size(), 2u);
        EXPECT_EQ(words[1]->position().y < words[0]->position().y, bytes < 20) << bytes;
        EXPECT_EQ(textOf(view), first + piece);
        view->resize(200, 100);
        // Laying the text out again for the new size must not leave the old lines behind.
        EXPECT_EQ(view->getContent()->children().size(), 1u);
        stage().removeAllChildren();
    }
}

TEST_F(Labels, AnHtmlLinkAnswersOnlyATapWhereItIsSeen) {
    auto* view = html("<a href='x'>link</a> <a href=''>dead</a>" + repeated("<br/>line", 9));
    const auto words = wordsOf(view);
    const Point link = words[0]->worldBox().center();
    // A link with an empty target is not called.
    tap(words[1]->worldBox().center());
    // A 20 point drag is still short enough to count as a tap, while the 80 point one below
    // scrolls the view and must not call the link.
    drag(link, link + Point(0, 20));
    EXPECT_EQ(view->clicks, "x");
    EXPECT_EQ(view->getRealPoint(), 0);

    drag(link, link - Point(0, 80));
    pass(3);
    EXPECT_EQ(view->getRealPoint(), 0) << "it springs back";
    view->setVisible(false);
    tap(link);
    view->setVisible(true);
    // The link has scrolled out of the visible part, so a tap where it now lies must not reach it.
    view->scrollToEnd();
    tap(words[0]->worldBox().center());
    EXPECT_EQ(view->clicks, "x");
}

TEST_F(Labels, AnHtmlLinkTouchAreaIsSetAboutTheMiddleOfEachWord) {
    auto* view = html("<a href='x'>reconnaissance</a>");
    const Rect word = wordsOf(view)[0]->worldBox();
    const Point nearLeft(word.minX() + 3, word.center().y), above(word.center().x, word.center().y + 24);
    // Each size, then whether a tap near the word's left end, a tap just above it, and a straight drag of 40
    // points from its middle call the link. The drag stays a tap within the touch height, or else a line.
    const std::tuple<Size, bool, bool, bool> cases[] = {
        {{0, 0}, true, false, false},
        {{10, 0}, false, false, false},
        {{0, 60}, true, true, true},
        {{10, 90}, false, true, true},
    };
    for (const auto& [size, left, up, dragged] : cases) {
        view->setHrefTouchCoustomSize(static_cast<int>(size.width), static_cast<int>(size.height));
        std::string heard;
        for (const auto& [reached, act] : {std::pair{left, std::function([&] { tap(nearLeft); })},
                                           {up, [&] { tap(above); }},
                                           {dragged, [&] { drag(word.center(), word.center() - Point(0, 40)); }}}) {
            view->clicks.clear();
            act();
            // Gives a scrolled view time to spring back, so that the next touch finds the word in
            // its first place.
            pass(1);
            heard += view->clicks.empty() ? '-' : 'x';
        }
        EXPECT_EQ(heard, concat(left ? "x" : "-", up ? "x" : "-", dragged ? "x" : "-"))
            << size.width << "x" << size.height;
    }
    EXPECT_EQ(view->getRealPoint(), 0);
}

TEST_F(Labels, AnHtmlViewCountsItsLinesInTheLargestFontItHasMet) {
    auto* view = html("a");
    EXPECT_EQ(view->getDisplayLines(), 4);
    view->setDisplayLines(3);
    EXPECT_EQ(view->getDimensionHeight(), 75);
    view->appendData("<font size='30'>big</font>");
    view->setString("small");
    EXPECT_EQ(view->getLineHeight(), 30) << "for good";
    // The height is still 75, and at 30 a line only two whole lines fit, although the large text
    // is gone.
    EXPECT_EQ(view->getDisplayLines(), 2);
}

TEST_F(Labels, RichTextWithoutMarkupIsAPlainLabel) {
    auto* label = rich("<font color='#ff0000'>red</font>");
    label->setIsHtmlText(false);
    // The string is set again after each change of mode, and the expectations describe the text
    // set under the new mode.
    label->setString("<font color='#ff0000'>as typed</font>");
    EXPECT_FALSE(label->getIsHtmlText());
    EXPECT_TRUE(wordsOf(label).empty()) << "the earlier words are gone";
    EXPECT_EQ(label->getString(), "<font color='#ff0000'>as typed</font>");
    // In plain mode the base label holds the text and draws it. With markup on it must be empty,
    // or the text would be drawn twice.
    EXPECT_EQ(label->Label::text(), label->getString()) << "it draws the text itself";
    EXPECT_FALSE(look().inkBox().size.isEmpty());
    // The opacity has to reach the text that the label draws itself.
    label->setOpacity(0);
    EXPECT_TRUE(look().inkBox().size.isEmpty());

    label->setIsHtmlText(true);
    label->setString("<font color='#ff0000'>red</font>");
    EXPECT_EQ(textOf(label), "red ");
    EXPECT_EQ(label->Label::text(), "");
}

TEST_F(Labels, ATallRichTextReportsATapButNotADrag) {
    auto* label = rich(repeated("c\n", 20));
    std::vector<Node*> senders;
    label->setTapFunc({label, [&](Node* sender, const TapData&) { senders.push_back(sender); }});
    tap({50, 100});
    drag({50, 50}, {50, 150});
    // Lets the scrolling come to rest before the taps are counted.
    pass(3);
    // The sender is the inner scroll view, not the label that the function was set on.
    EXPECT_EQ(senders, std::vector<Node*>{label->getScrollView()});
    label->setString("short");
    tap({50, 100});
    EXPECT_EQ(senders.size(), 1u) << "a text that fits its box takes no touch";
}

TEST_F(Labels, AMarqueeRunsRoundInsideItsBoxUntilStopped) {
    auto* marquee = show<AnimateWrapLabel>(
        R"(<AnimateWrapLabel Text="Raiders at the gate" HAlign="Right" PositionX="300" SizeX="100" SizeY="40"/>)");
    const Label* text = wordsOf(marquee)[0];
    pass(1.05f);
    EXPECT_NEAR(text->boundingBox().minX(), -30, 3);
    // Fifteen seconds take the text past the edge and round again, and no ink may leave the box
    // between 300 and 400.
    for (int second = 0; second < 15; ++second) {
        pass(1);
        const Rect ink = look().inkBox();
        EXPECT_TRUE(ink.minX() >= 300 && ink.maxX() <= 400) << second;
    }
    marquee->setWrapAnimateEnabled(false);
    pass(1);
    EXPECT_TRUE(text->isVisible() && !wordsOf(marquee)[1]->isVisible());
    // Once stopped, the text goes back to its right alignment. Being wider than the box, it starts
    // left of it, at 100 minus its own width.
    EXPECT_EQ(text->boundingBox().origin, Point(100 - text->contentSize().width, 0));

    // Once the copy exists, a text exactly as wide as the box runs too, and stopping it stops the clock.
    marquee->setDimensions({text->contentSize().width, 40});
    marquee->setWrapAnimateEnabled(true);
    pass(1.05f);
    EXPECT_NEAR(text->boundingBox().minX(), -30, 3);
    marquee->stopAnimation();
    const Point stopped = text->position();
    pass(1);
    EXPECT_EQ(text->position(), stopped);
}

TEST_F(Labels, ARichTextElementAddsItsRelativeSize) {
    // Half of the 960 point width is 480, and the fixed 10 is added to it. The height has no
    // relative part and stays 20.
    EXPECT_EQ(show<RichTextLabel>(R"(<RichTextLabel SizeX="10" SizeY="20" RelSize="{0.5,0}"/>)")->box(), Size(490, 20));
}

using LabelGallery = GalleryTest;

TEST_F(LabelGallery, ShowsEveryLabel) {
    GalleryPage& page = loadGallery("Labels");
    std::string handbook;
    for (const auto& [icon, name, use] :
         {std::array{"metal", "Metal", "Mined at home; every hull is made of it."},
          {"he3", "Helium-3", "Fuels a fleet on its way and in battle."},
          {"gold", "Gold", "Pays for research, for commanders and for the upkeep of a corps."}}) {
        handbook += concat("<img src='resource_", icon, "_big2.png' width='48' height='48' align='1'>",
                           "<font color='#ffb938' size='20'>", name, "</font><br/>", use, "</img><br/><br/>");
    }
    page.control<RichTextLabel>("1/1")->setString(handbook);

    auto* chat = page.control<SimpleHtmlParser>("2/1");
    chat->setFontName("DroidSans");
    chat->enableScrollBar();
    chat->clearData();
    for (const char* words : {"Good evening, all.", "Who holds the Vega gate tonight?", "Two of my fleets are there.",
                              "Raiders are massing behind the second moon, so bring every cruiser that you can spare.",
                              "舰队已经出发", "<a href='x'>Free gold</a>", "Nice try.", "On my way."}) {
        // Only the chat words are escaped, so the name stays a working link while markup typed by
        // a speaker is shown as written.
        chat->appendData(concat("<font size='18' color='#4fd8ff'><a href='p:1'>Orion:</a></font><font size='18'> ",
                                escapeMarkup(words), "</font>"));
    }
    chat->scrollToEnd();

    std::string heard;
    page.control<LinkLabel>("4/1")->setLinkCallback({&page, [&](Node*, const TapData& data) { heard = data.text; }});
    player.frames(3);
    // The word must be missing at first, which proves that it comes up over time rather than being
    // there from the start.
    EXPECT_FALSE(player.sees("today."));
    player.waitFor("today.");
    player.tap("Open the battle report");
    EXPECT_EQ(heard, "Report:7");
    player.screenshot("gallery/labels");
}

}  // namespace
