/*
 * Helpers that work on nodes are tried on a small stage, and most results are read from the drawn
 * picture: single pixels for grey and colour, the box of all drawn pixels for clips. Pictures are
 * either files written to the test's folder or frames added to the cache, with sizes that tell
 * which one was used. Missing pictures are noted in the log, which is compared too. The last test
 * repeats grey, clips and fallback with the real art and keeps a screenshot.
 */
#include <gmock/gmock.h>

#include "Common/BYGraySprite.h"
#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Pure red counts for about 0.3 of the brightness, and 0.3 of 255 is 76.
constexpr Color kGrayOfRed{76, 76, 76};

/// Draws its children within a box.
struct Clip : Node {
    Clip(Point corner, Point opposite) : from(corner), to(opposite) {}

    void visit() override {
        // Each push needs its pop after the children are drawn, or the clip would go on to the
        // siblings.
        QylUtils::pushScissor(from, to);
        Node::visit();
        QylUtils::popScissor();
    }

    // Open to the tests, which move the corners between two looks.
    Point from, to;
};

class QylUtilsNodesTest : public StageTest {
protected:
    // A missing picture is reported once per name, so names noted by an earlier test have to be
    // forgotten for the log to be the same in any order.
    QylUtilsNodesTest() { forgetMissing(); }

    void writeImage(std::string_view name, int side, Rgba color = {255, 0, 0, 255}) {
        Image(side, side, color).savePng(folder.path(name));
    }

    // Larger than the 960 by 640 stage, so the clips alone decide how much of it shows.
    Sprite* cover(Color color) { return create<Sprite>(solidFrame({2000, 2000}, color)); }
};

// The sides tell where a picture came from: 32 is the frame, which wins over the file of the same
// name, 16 a file and 8 the fallback.
TEST_F(QylUtilsNodesTest, APictureIsAFrameOrAFileOrTheFallback) {
    writeImage("icon_close.png", 8);
    writeImage("file.png", 16);
    writeImage("both.png", 16);
    spriteFrames().add("both.png", solidFrame({32, 32}));
    // Asking whether a picture exists does not count as missing it, so the log stays empty.
    EXPECT_FALSE(QylUtils::hasImage("absent.png"));
    EXPECT_EQ(log.takeErrors(), "");

    for (const auto& [name, side] : {std::pair{"both.png", 32}, {"file.png", 16}, {"absent.png", 8}}) {
        EXPECT_EQ(QylUtils::createSprite(name)->contentSize(), Size(side, side)) << name;
        // createSprite() does not add a file to the cache, so a frame is found here only for the
        // name added above.
        EXPECT_EQ(spriteFrames().find(name) != nullptr, side == 32) << name;
        SpriteFrame* frame = QylUtils::createIconSprite(name);
        EXPECT_EQ(frame->untrimmedSize(), Size(side, side)) << name;
        // createIconSprite() does add it, and under the name asked for, even when the fallback
        // stands in.
        EXPECT_EQ(spriteFrames().find(name), frame) << name;
        // By now "absent.png" has the fallback's frame in the cache, and it must still count as no
        // image.
        EXPECT_EQ(QylUtils::hasImage(name), side != 8) << name;
    }
    EXPECT_EQ(log.takeErrors(), "Missing image \"absent.png\"\n");
}

TEST_F(QylUtilsNodesTest, WithoutTheFallbackFileItsFrameServesOrNothing) {
    EXPECT_EQ(QylUtils::createIconSprite("absent.png"), nullptr);
    // Without a fallback the sprite is made all the same, with no frame, while createIconSprite()
    // gives null.
    EXPECT_EQ(QylUtils::createSprite("absent.png")->frame(), nullptr);
    const auto frame = solidFrame({8, 8});
    spriteFrames().add("icon_close.png", frame);
    // The earlier failure is not remembered: once the fallback's frame is there, the same name
    // gets it.
    EXPECT_EQ(QylUtils::createIconSprite("absent.png"), frame.get());
    EXPECT_EQ(QylUtils::createSprite("absent.png")->frame(), frame.get());
    EXPECT_THAT(log.takeErrors(), HasSubstr("absent.png"));
}

// The sprite holds a plain group, which holds the panel, so the grey has to pass through a node
// that draws nothing itself.
TEST_F(QylUtilsNodesTest, AWholeTreeTurnsGreyAndBack) {
    auto* sprite = add<Sprite>(solidFrame({20, 20}, kRed));
    auto* group = create<Node>();
    auto* panel = create<NineSliceSprite>(solidFrame({30, 30}, kRed));
    sprite->addChild(group);
    group->addChild(panel);
    panel->setPosition({110, 110});
    // The first point lies in the sprite, the second in the panel, which reaches from 95 to 125.
    const auto colors = [this] {
        const Screen screen = look();
        return std::pair(screen.at(5, 5), screen.at(100, 100));
    };

    QylUtils::setNodeGrayMode(sprite, true);
    EXPECT_EQ(colors(), std::pair(kGrayOfRed, kGrayOfRed));
    // The reset must not take the grey from nodes that have it: the sprite is still grey in the
    // next look.
    QylUtils::resetGrayModeShader();
    QylUtils::setScale9SpriteGrayMode(panel, false);
    EXPECT_EQ(colors(), std::pair(kGrayOfRed, kRed));
    // Clears the whole tree, so the panel has to be turned grey again after this and not before.
    QylUtils::setNodeGrayMode(sprite, false);
    QylUtils::setScale9SpriteGrayMode(panel, true);
    EXPECT_EQ(colors(), std::pair(kRed, kGrayOfRed));
}

TEST_F(QylUtilsNodesTest, TheGreyShaderKeepsTransparencyAndTheGreySpriteDoesNot) {
    // Black and fully transparent, so black shows up only where the transparency is lost.
    writeImage("clear.png", 20, {0, 0, 0, 0});
    stage().addChild(cover(kBlue));
    auto* sprite = QylUtils::createSprite("clear.png");
    stage().addChild(sprite);
    QylUtils::setSpriteGrayMode(sprite, true);
    EXPECT_EQ(look().at(5, 5), kBlue);
    stage().addChild(BYGraySprite::create("clear.png"));
    EXPECT_EQ(look().at(5, 5), kBlack);
    EXPECT_EQ(BYGraySprite::create("absent.png"), nullptr);
}

TEST_F(QylUtilsNodesTest, NestedClipsOnlyShrinkAndAreUndoneInTurn) {
    QylUtils::popScissor();  // one too many is harmless
    auto* outer = add<Clip>(Point(100, 100), Point(300, 300));
    auto* inner = create<Clip>(Point(200, 250), Point(500, 500));
    outer->addChild(inner);
    inner->addChild(cover(kRed));
    // The boxes share 200 to 300 across and 250 to 300 up, which leaves 100 by 50.
    EXPECT_EQ(look().inkBox(), Rect(200, 250, 100, 50));
    // The opposite corner now lies below and left of the first. The box still starts at (200, 250)
    // and takes the distances as its size: 20.5, which comes out as 20, by 10.
    inner->to = {179.5, 240};
    EXPECT_EQ(look().inkBox(), Rect(200, 250, 20, 10));
    // Starts beyond the outer box, so nothing is left to draw.
    inner->from = {400, 400};
    EXPECT_EQ(look().inkBox(), Rect());
    // Drawn after the inner clip, it fills the whole outer box, which shows that the inner one was
    // undone. The blue cover then does the same for the outer.
    outer->addChild(cover(kGreen));
    EXPECT_EQ(look().inkBox(), Rect(100, 100, 200, 200));
    stage().addChild(cover(kBlue));
    EXPECT_EQ(look().inkBox(), Rect(0, 0, 960, 640));
}

TEST_F(QylUtilsNodesTest, Geometry) {
    Rect rect(10, 10, 100, 50);
    // The centre (60, 35) stays: twice the size reaches 100 to each side and 50 up and down, so
    // the corner is (-40, -15).
    QylUtils::scaleRectRelativeToCenter(rect, 2, 2);
    EXPECT_EQ(rect, Rect(-40, -15, 200, 100));
    // The start plus a share of the size: 1 + 0.5 * 100 = 51 and 2 + 0.25 * 40 = 12.
    EXPECT_EQ(QylUtils::getPosByRel({1, 2}, {0.5, 0.25}, {100, 40}), Point(51, 12));

    auto* sprite = add<Sprite>(solidFrame({10, 20}));
    sprite->setScaleX(3);
    stage().setScale(2);
    // The parents' scale counts as well: 10 * 3 * 2 = 60 and 20 * 2 = 40.
    EXPECT_EQ(QylUtils::getContentSizeScaled(sprite), Size(60, 40));

    // The factor to the 960 by 640 layout, unless the view scales already.
    const Size design = view().designSize(), frame = view().frameSize();
    // In the last case the width gives 0.5 and the height 400 / 640 = 0.625; the smaller one is
    // taken.
    const std::tuple<Size, Size, float> scales[] = {
        {{960, 640}, {1920, 1280}, 1}, {{480, 320}, {480, 320}, 0.5}, {{480, 400}, {480, 400}, 0.5}};
    for (const auto& [designSize, frameSize, scale] : scales) {
        view().setDesignSize(designSize);
        view().setFrameSize(frameSize);
        EXPECT_FLOAT_EQ(QylUtils::getFrameScale(), scale) << frameSize.width;
    }
    // Puts back the sizes that the loop changed.
    view().setDesignSize(design);
    view().setFrameSize(frame);

    // The large pictures of the five resources, and the mall points' for any other type.
    const std::tuple<int, const char*, bool> icons[] = {
        {0, "resource_gold_big.png", true},       {1, "resource_mallpoint_big.png", true},
        {2, "resource_metal_big.png", true},      {3, "resource_he3_big.png", true},
        {4, "resource_vouchers_big.png", true},   {5, "resource_mallpoint_big.png", false},
        {-1, "resource_mallpoint_big.png", false}};
    for (const auto& [type, file, found] : icons) {
        bool flag = false;
        EXPECT_EQ(QylUtils::getResourceIcon(type, flag), file) << type;
        EXPECT_EQ(flag, found) << type;
        flag = true;
        QylUtils::getResourceIcon(type, flag);
        EXPECT_TRUE(flag) << "an unknown type leaves the flag as it was";
    }
}

TEST_F(QylUtilsNodesTest, AMoveReplacesOtherActionsAndReportsItsEnd) {
    auto* node = add<Node>();
    // If this action were still running, it would carry the node up to 500 units to the right of
    // the expected end.
    node->runAction(actions::moveBy(1, {500, 0}));
    int ends = 0;
    QylUtils::DoMoveAction({10, 10}, {10, 50}, node, 1, {node, [&] { ++ends; }});
    pass(1.1f);
    EXPECT_NEAR((node->position() - Point(10, 50)).length(), 0, 0.01);
    EXPECT_EQ(ends, 1);
}

using QylUtilsArtTest = GameTest;

TEST_F(QylUtilsArtTest, AGreyButtonNestedClipsAndTheFallbackIcon) {
    loadSheets();
    // Returns the child so that a call can be nested or chained.
    const auto place = [](Node& parent, Node* child, Point position) {
        child->setPosition(position);
        parent.addChild(child);
        return child;
    };
    const auto stretched = [](std::string_view name, Size size) {
        auto* sprite = create<NineSliceSprite>(QylUtils::createIconSprite(name));
        sprite->setContentSize(size);
        return sprite;
    };
    // The button at 380 keeps its colours and the one at 260 is the same in grey, icon included.
    for (const int y : {380, 260}) {
        Node* button = place(stage(), stretched("button_main_01.png", {180, 56}), {160, y});
        place(*button, QylUtils::createSprite("resource_gold.png"), {40, 28});
        QylUtils::setNodeGrayMode(button, y == 260);
    }
    auto* outer = add<Clip>(Point(340, 200), Point(640, 440));
    // The panel reaches from x = 340 to 740, so the outer clip cuts it at 640.
    place(*outer, stretched("panel_box.png", {400, 300}), {540, 290});
    Node* inner = place(*outer, create<Clip>(Point(540, 160), Point(760, 320)), {});
    // Three times its size, so that the inner clip, itself held within the outer one, has
    // something to cut.
    place(*inner, QylUtils::createSprite("resource_gold_big.png"), {600, 260})->setScale(3);
    place(stage(), QylUtils::createSprite("no_such_picture.png"), {800, 320});

    const Screen screen = look("common/grey-clip-fallback");
    // Both points lie on the buttons, 70 units to the right of the icons' centres.
    const Color amber = screen.at(180, 380), gray = screen.at(180, 260);
    EXPECT_GT(amber.r, amber.b + 50);
    EXPECT_EQ(gray, (Color{gray.r, gray.r, gray.r}));
    EXPECT_NE(gray, kBlack);
    // Column 639 is the last one inside the clip and 640 the first outside, so the edge is tested
    // to the pixel.
    EXPECT_NE(screen.at(639, 260), kBlack);
    EXPECT_EQ(screen.at(640, 260), kBlack);
    EXPECT_NE(screen.at(800, 320), kBlack);
    EXPECT_EQ(log.takeErrors(), "Missing image \"no_such_picture.png\"\n");
}

}  // namespace
