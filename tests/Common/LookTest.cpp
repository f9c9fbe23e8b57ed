/*
 * Assembles a mock dialog from the shared sprite frames and fonts and judges the drawn screen by
 * its pixels. The sheets are loaded during setup, so frames can be found by name; small helpers
 * place pictures, stretched boxes and text at fixed coordinates, and larger ones combine them into
 * the frame, list, details and buttons. The remaining tests draw single pictures to check that
 * they stretch evenly or leave no trace.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/game/GameTest.h"

using namespace engine;

namespace {

constexpr Color kText{230, 244, 255}, kDim{143, 176, 207}, kCyan{79, 216, 255};
constexpr Color kCost{255, 185, 56}, kEnough{95, 232, 138}, kTooLittle{255, 95, 90};
constexpr const char* kDisplayFont = "Bank Gothic Light BT.ttf";
constexpr const char* kPlainFont = "MagistralC.ttf";

// The largest difference in a single channel, not a sum: kText against kDim differs by 87, 68 and
// 48, which gives 87.
int distance(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

/// Puts the shared pictures on the stage as a layout would.
class LookTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadSheets();
    }

    // A missing frame fails the test but does not stop it, so the null pointer still goes back to
    // the caller.
    static SpriteFrame* frame(const std::string& name) {
        SpriteFrame* found = spriteFrames().find(name + ".png");
        EXPECT_TRUE(found) << name;
        return found;
    }

    void picture(const std::string& name, Point middle) { add<Sprite>(frame(name))->setPosition(middle); }

    void stretched(const std::string& name, const Rect& box) {
        auto* sprite = add<NineSliceSprite>(frame(name));
        const Size size = sprite->untrimmedSize();
        // Only the middle two by two points stretch, and the corners keep their size: a 100 by 60
        // picture gets the insets {49, 29, 2, 2}. They are measured on the untrimmed size, before
        // the new content size is set.
        sprite->setCapInsets({size.width / 2 - 1, size.height / 2 - 1, 2, 2});
        sprite->setContentSize(box.size);
        sprite->setPosition(box.center());
    }

    void text(std::string_view words, const Rect& box, float size, Color color, const char* font = kPlainFont,
              HAlign alignment = HAlign::Left) {
        auto* label = add<Label>(words, font, size, box.size, alignment, VAlign::Center);
        label->setColor(color);
        label->setPosition(box.center());
        // Words that do not fit their box fail the test, so a longer caption needs a larger box.
        EXPECT_FALSE(label->isClipped()) << words;
    }

    void captioned(const std::string& name, std::string_view words, const Rect& box, float size, Color color = kWhite) {
        stretched(name, box);
        text(words, box, size, color, kDisplayFont, HAlign::Center);
    }

    // The place is the middle of the icon. The number's box starts 20 to the right and is centred
    // on the same height: {476, 528} gives {496, 514, 88, 28}.
    void amount(const std::string& icon, std::string_view number, Point place, Color color) {
        picture(icon, place);
        text(number, {place.x + 20, place.y - 14, 88, 28}, 20, color);
    }

    void addFrameAndTabs() {
        stretched("panel_dialog", {24, 16, 912, 584});
        captioned("title_bar", "Supply Depot", {280, 570, 400, 52}, 26, kText);
        picture("button_close_01", {916, 584});
        picture("button_back_01", {48, 584});
        captioned("tab_02", "Resources", {52, 504, 132, 48}, 20);
        captioned("tab_01", "Modules", {186, 504, 116, 48}, 20, kDim);
        captioned("tab_01", "Hulls", {304, 504, 96, 48}, 20, kDim);
        amount("resource_metal", "128.4K", {476, 528}, kText);
        amount("resource_he3", "96,210", {592, 528}, kText);
        amount("resource_gold", "7,450", {708, 528}, kText);
        amount("resource_mallpoint", "320", {816, 528}, kText);
    }

    void addList() {
        // The kind becomes part of the picture name, and the frame is a suffix to "item_frame",
        // where an empty one selects the plain frame.
        static constexpr struct {
            const char *kind, *frame, *name, *stock;
        } kRows[] = {
            {"metal", "", "Refined Metal", "12 crates in stock"},
            {"he3", "_green", "He3 Canister", "4 in stock"},
            {"gold", "_amber", "Gold Reserve", "9 chests in stock"},
            {"mallpoint", "_violet", "Mall Points", "Sold out"},
            {"vouchers", "_blue", "Vouchers", "2 books in stock"},
        };
        stretched("panel_inset", {52, 100, 348, 404});
        // Rows are 76 high and 79 apart, so they start at 422, 343, 264, 185 and 106, which keeps
        // all five inside the inset from 100 to 504.
        int y = 422;
        for (const auto& row : kRows) {
            // The loop variable is a reference into the table, so comparing addresses picks out
            // the second row as the chosen one.
            stretched(&row == &kRows[1] ? "list_row_02" : "list_row_01", {58, y, 336, 76});
            stretched(std::string("item_frame") + row.frame, {66, y + 5, 72, 66});
            picture(std::string("resource_") + row.kind + "_big2", {102, y + 38});
            text(row.name, {152, y + 38, 230, 28}, 22, kText);
            text(row.stock, {152, y + 12, 230, 24}, 16, kDim);
            y -= 79;
        }
    }

    void addDetails() {
        stretched("panel_inner", {412, 328, 496, 176});
        stretched("item_frame_green", {428, 344, 144, 144});
        picture("resource_he3_big", {500, 416});
        text("He3 Canister", {588, 458, 300, 32}, 24, kText, kDisplayFont);
        stretched("divider", {580, 450, 316, 4});
        text("Fuel for fleets and reactors, skimmed from the clouds of gas giants.", {588, 396, 308, 50}, 18, kDim,
             "DroidSans");
        text("Storage", {588, 368, 100, 24}, 16, kDim);
        text("68%", {792, 368, 100, 24}, 16, kCyan, kPlainFont, HAlign::Right);
        stretched("bar_track", {588, 346, 304, 20});
        // 206 of the track's 304 points is about 68%, matching the text above; change the two
        // together.
        stretched("bar_fill_cyan", {588, 346, 206, 20});

        stretched("heading_bar", {412, 284, 496, 32});
        text("Cost", {426, 284, 200, 32}, 20, kCyan, kDisplayFont);
        amount("resource_metal", "2,400", {436, 256}, kEnough);
        amount("resource_gold", "9,000", {556, 256}, kTooLittle);
        amount("resource_vouchers", "15", {676, 256}, kCost);
        amount("icon_clock", "00:12:30", {796, 256}, kText);

        stretched("heading_bar", {412, 196, 496, 32});
        text("Order", {426, 196, 200, 32}, 20, kCyan, kDisplayFont);
        picture("button_minus_01", {440, 148});
        captioned("input_well", "25", {470, 124, 116, 48}, 22, kText);
        picture("button_plus_01", {616, 148});
        picture("checkbox_02", {700, 168});
        text("Deliver at once", {724, 154, 180, 28}, 18, kText);
        picture("checkbox_01", {700, 126});
        text("Repeat daily", {724, 112, 180, 28}, 18, kDim);
    }

    void addActions() {
        picture("button_left_01", {156, 64});
        // The box is centred at 226, halfway between the arrows at 156 and 296.
        text("1 / 3", {180, 50, 92, 28}, 20, kText, kPlainFont, HAlign::Center);
        picture("button_right_01", {296, 64});
        captioned("button_danger_01", "Discard", {410, 36, 148, 56}, 22);
        captioned("button_normal_01", "Details", {564, 36, 148, 56}, 22);
        captioned("button_main_01", "Purchase", {718, 36, 180, 56}, 22);
    }
};

TEST_F(LookTest, TheSharedPicturesMakeADialog) {
    Texture* backdrop = textures().load("space_backdrop.png");
    // The texture is dereferenced on the next line, so a failed load has to end the test here.
    ASSERT_TRUE(backdrop);
    add<Sprite>(*backdrop)->setPosition({480, 320});
    addFrameAndTabs();
    addList();
    addDetails();
    addActions();

    const Screen screen = look("common/look");
    // The points lie at half the buttons' height and about 20 in from their left edges, away from
    // the middle where the captions are centred.
    const Color danger = screen.at(428, 64), normal = screen.at(582, 64), main = screen.at(740, 64);
    EXPECT_GT(danger.r, 2 * danger.g);
    EXPECT_GT(normal.b, 2 * normal.r);
    EXPECT_GT(main.g, 2 * main.b);
    // Both points have the same x and nearly the same height within their row: 380 falls in the
    // chosen row, which spans 343 to 419, and 460 in the one above it.
    EXPECT_GT(distance(screen.at(370, 380), screen.at(370, 460)), 24) << "the chosen row stands out";
}

// An ornament that reaches a picture's middle is smeared along the whole of a stretched edge.
TEST_F(LookTest, StretchedPicturesAreEvenAcrossTheirMiddle) {
    for (const char* name : {"panel_dialog", "panel_box", "panel_inner", "panel_inset", "panel_hud", "title_bar",
                             "heading_bar", "list_row_01", "list_row_02", "input_well", "tab_01", "tab_02",
                             "button_main_01", "button_normal_02", "button_danger_01", "bar_track", "bar_fill_red"}) {
        auto* sprite = add<Sprite>(frame(name));
        sprite->setPosition({480, 320});
        const Screen screen = look();
        int worst = 0;
        // Each picture is drawn at its own size around x = 480, so the eight columns from 476 to
        // 483 cover the strip that stretching would repeat. Each pixel is compared with column 480
        // at the same height, so shading from top to bottom is allowed and only sideways change
        // counts.
        for (int y = 200; y < 440; ++y)
            for (int x = 476; x < 484; ++x) worst = std::max(worst, distance(screen.at(x, y), screen.at(480, y)));
        EXPECT_LE(worst, 4) << name;
        // Without this the next picture would be drawn together with this one.
        sprite->removeFromParent();
    }
}

TEST_F(LookTest, ThePlaceHolderIsInvisibleAndTheFallbackNeedsNoSheet) {
    stretched("NullFrame", {0, 0, 960, 640});
    // Even stretched over 960 by 640 points, the placeholder must leave nothing drawn.
    EXPECT_EQ(look().inkBox().size.width, 0);
    EXPECT_TRUE(textures().load("icon_close.png"));
}

}  // namespace
