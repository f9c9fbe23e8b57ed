/*
 * Checks how a label measures, wraps, aligns, clips and draws its text, and how it uses the shared
 * glyph atlas. Many tests compare whole screens: picture() puts one label on an emptied stage and
 * returns the pixels, so two ways of asking for the same text must match exactly. Expected sizes
 * are measured with sizeOf() where possible and not written down, which keeps them independent of
 * the font's exact widths.
 */
#include "engine/text/Label.h"

#include <utf8.h>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

class LabelTest : public StageTest {
protected:
    static constexpr Point kCorner{100, 100};

    template <class... Args>
    Label* place(Point corner, Args... args) {
        Label* label = add<Label>(args...);
        // Puts the label's lower left corner, and not its middle, on the given point.
        label->setAnchor({});
        label->setPosition(corner);
        return label;
    }

    /// The pixels of a label that is alone on the stage.
    template <class... Args>
    std::vector<Rgba> picture(Args... args) {
        // Tests also rely on this to find the new label as the stage's first child.
        stage().removeAllChildren();
        place(kCorner, args...);
        return look().image.pixels;
    }

    static Size sizeOf(std::string_view text) { return make<Label>(text)->contentSize(); }
};

TEST_F(LabelTest, TheSizeFollowsEverySetterAndCountsBlanks) {
    const Size word = sizeOf("word");
    EXPECT_EQ(sizeOf(""), Size());
    EXPECT_GT(sizeOf(" word").width, word.width);
    EXPECT_EQ(sizeOf("word "), sizeOf(" word"));
    // The carriage return and line feed count as one break, so there are two lines, as wide as the
    // longer one.
    EXPECT_EQ(sizeOf("word\r\nw"), Size(word.width, 2 * word.height));
    EXPECT_EQ(sizeOf("星际舰队"), Size(80, word.height));

    auto* label = add<Label>("w");
    label->setText("word");
    EXPECT_EQ(label->contentSize(), word);
    label->setFontSize(40);
    const float large = label->contentSize().width;
    EXPECT_NEAR(large, 2 * word.width, 1);
    label->setFontName(ORVANTA_FONT_BOLD);
    EXPECT_GT(label->contentSize().width, large);
    label->setBox({300, 0});
    // A box height of 0 means that the height follows the text, while the width is fixed at 300.
    EXPECT_EQ(label->contentSize(), Size(300, label->textSize().height));
    label->setText("");
    label->setBox({300, 90});
    EXPECT_EQ(label->contentSize(), Size(300, 90));
}

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
    const struct {
        const char *text, *widest, *lines;
    } cases[] = {
        {"one two three", "one two th", "one two\nthree"},
        {"one two   three", "one two", "one two\nthree"},
        {"a mmmmmmm", "mmm", "a\nmmm\nmmm\nm"},
        {"星际舰队出发", "星际舰队", "星际舰队\n出发"},
        {"星际舰队，出发", "星际舰队", "星际舰\n队，出发"},
        {"星际舰fleet", "星际舰队", "星际舰\nfleet"},
    };
    for (const auto& each : cases) {
        const Size box(sizeOf(each.widest).width, 200);
        // The box is as wide as the sample text, and the wrapped text must match one broken by
        // hand. Right alignment gives away a blank left at a line's end, since it would shift the
        // ink. The cases also keep a comma from starting a line, keep "fleet" whole, and split a
        // word only when it is wider than the box.
        EXPECT_TRUE(picture(each.text, "", 20, box, HAlign::Right) == picture(each.lines, "", 20, box, HAlign::Right))
            << each.text;
    }
}

TEST_F(LabelTest, AlignmentMovesTheInkWithinTheBox) {
    Label* label = place(kCorner, "Fleet", "", 20, Size(300, 200));
    const Rect topLeft = look().inkBox();
    EXPECT_NEAR(topLeft.minX(), 100, 3);
    EXPECT_NEAR(topLeft.maxY(), 300, 7);
    // The vertical part is negative because text moves down from the top of the box.
    const Point spare(300 - label->textSize().width, label->textSize().height - 200);
    for (const int step : {1, 2}) {
        // The casts rely on the enumerators running from 0 at the left or top to 2 at the right or
        // bottom; step 1 moves the ink by half the spare room, step 2 by all of it.
        label->setHAlign(HAlign(step));
        label->setVAlign(VAlign(step));
        EXPECT_LT((look().inkBox().origin - topLeft.origin - spare * (step / 2.0f)).length(), 1.5f);
    }
}

TEST_F(LabelTest, LinesBelowTheBoxAreLeftOutButNeverTheFirst) {
    // Room for two lines and a half, so the third does not fit.
    const Size box(100, 2.5f * sizeOf("a").height);
    EXPECT_TRUE(picture("a\nb\nc", "", 20, box) == picture("a\nb", "", 20, box));
    EXPECT_TRUE(make<Label>("a\nb\nc", "", 20, box)->isClipped());
    // The third line here is empty, so leaving it out loses nothing.
    EXPECT_FALSE(make<Label>("a\nb\n", "", 20, box)->isClipped());

    stage().removeAllChildren();
    EXPECT_TRUE(place(kCorner, "H", "", 40, Size(100, 10))->isClipped());
    // Ink taller than 24 in a box of 10 shows that the first line is drawn whole, although the
    // label counts as clipped.
    EXPECT_GT(look().inkBox().size.height, 24);
}

TEST_F(LabelTest, BadTextsAndSizesAreHarmless) {
    EXPECT_EQ(sizeOf("a\xFFz"), sizeOf("a\uFFFDz"));
    // A character cut short after two of its three bytes becomes one replacement mark, not two.
    EXPECT_EQ(sizeOf("a\xE6\x98"), sizeOf("a\uFFFD"));
    for (const float size : {0.0f, -5.0f, NAN, INFINITY}) place(kCorner, "text", "", size);
    EXPECT_EQ(look().inkBox(), Rect());
    // Holds a stray continuation byte, an encoded surrogate and a lead byte with nothing after it,
    // with a huge font and a negative box height; it only has to get through a frame.
    place(kCorner, "\x80\xED\xA0\x80\xF4 text\n\n", "", 5000, Size(1, -1));
    frames();
}

TEST_F(LabelTest, NewTextsAndTintsOfSeenGlyphsUploadNothingAndLabelsShareADrawCall) {
    Label* label = place(kCorner, "0123456789 I", "", 100);
    Label* small = place({100, 400}, "0123456789:");
    // Draws every glyph once at its size, so the atlas already holds whatever the new texts need.
    frames();
    renderer().stats() = {};
    label->setText("I");
    label->setColor(kRed);
    label->setOpacity(128);
    small->setText("9:87:65:43:210");
    frames();
    EXPECT_EQ(renderer().stats().textureUploads, 0u);
    EXPECT_EQ(renderer().stats().drawCalls, 1u);
    // Half the text's width is the middle of the letter's stem, where the tint shows at full
    // coverage.
    EXPECT_THAT(look().at(100 + std::round(label->textSize().width / 2), 150), LooksLike({128, 0, 0}));
}

TEST_F(LabelTest, TextIsCrispBetweenPixelsAndAtAnyViewScale) {
    const auto whole = picture("Crisp", "", 24);
    stage().children().front()->setPosition(kCorner + Point(0.4, -0.3));
    // Shifts of 0.4 and -0.3 round back to the same pixel.
    EXPECT_TRUE(look().image.pixels == whole);

    view().setFrameSize({480, 320});
    const auto small = picture("Crisp", "", 48);
    const Size size = sizeOf("Crisp");
    view().setDesignSize({240, 160});
    EXPECT_EQ(sizeOf("Crisp"), size);
    Node* label = stage().children().front();
    // Half a pixel per unit has become two, so 100 * 0.5 and 25 * 2 both put the corner at pixel
    // 50.
    label->setPosition(kCorner / 4);
    static_cast<Label*>(label)->setFontSize(12);
    const auto solid = [](const std::vector<Rgba>& pixels) { return std::ranges::count(pixels, Rgba{}); };
    EXPECT_GT(solid(small), 20);
    EXPECT_NEAR(solid(look().image.pixels), solid(small), 10);  // both are 24 pixels
}

TEST_F(LabelTest, AFullAtlasStartsOverWithoutGrowingOrSpoilingText) {
    const auto before = picture("Steady 星");
    const Weak<Texture> first = glyphAtlas().texture();
    const size_t textureCount = Texture::liveCount();
    Label* flood = place({0, 2000}, "", "", 200);
    // Every round brings 40 unseen characters at size 200. A 2048 square holds roughly a hundred
    // of that size, so 400 force the atlas to start over while the visible label must keep its
    // pixels.
    for (char32_t code = U'一'; code < U'一' + 400;) {
        std::string text;
        for (int i = 0; i < 40; ++i) utf8::append(code++, text);
        flood->setText(text);
        ASSERT_TRUE(look().image.pixels == before);
    }
    // The first texture is gone and the number alive is unchanged, so it was replaced and not
    // added to.
    EXPECT_FALSE(first);
    EXPECT_EQ(Texture::liveCount(), textureCount);
    EXPECT_LE(glyphAtlas().texture()->size().width, 2048);
}

TEST_F(LabelTest, InitialisingGoesThroughASubclassesSetterWithTheStyleInPlace) {
    struct Widths : Label {
        // Appends the box width, which is 200 only if the box is set before the text. The text
        // comes through initWithText() because a virtual call during Label's construction would
        // not reach this override.
        void setText(std::string_view text) override { Label::setText(concat(text, int(box().width))); }
    };
    auto* label = add<Widths>();
    label->initWithText("wide: ", "", 30, {200, 50});
    EXPECT_EQ(label->text(), "wide: 200");
}

TEST_F(LabelTest, LatinAndChineseStayInsideTheirBoxes) {
    const char* text = "The fleet arrives in 01:23:45, carrying 12,500 He3. 舰队已抵达目标星球，请指挥官下达命令。";
    float top = 630;
    for (const int size : {12, 14, 16, 20, 28, 40}) {
        // Each size gets a band of 3.8 times its height for a box of 3.6, which leaves a gap
        // before the next.
        top -= size * 3.8f;
        place({20, top}, text, "", size, Size(440, size * 3.6f));
        place({500, top}, text, ORVANTA_FONT_BOLD, size, Size(440, size * 3.6f), HAlign::Center)
            ->setColor({255, 190, 70});
    }
    const Rect ink = look("text/latin-and-chinese").inkBox();
    EXPECT_GE(ink.minX(), 19);
    // The right-hand boxes end at 500 + 440 = 940, with one pixel allowed for soft edges.
    EXPECT_LE(ink.maxX(), 941);
    EXPECT_GE(ink.minY(), top);
}

TEST_F(LabelTest, AnEndlessBoxIsHarmless) {
    const auto natural = picture("word");
    stage().removeAllChildren();
    Label* label = place(kCorner, "word");
    label->setHAlign(HAlign::Left);
    label->setBox({INFINITY, 0});
    // An infinite width never forces a break, and left alignment needs no share of the spare room,
    // so nothing may differ from a label without a box.
    EXPECT_TRUE(look().image.pixels == natural);
}

}  // namespace
}  // namespace engine
