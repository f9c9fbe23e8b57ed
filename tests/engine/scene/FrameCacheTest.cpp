/*
 * Feeds the sprite frame cache small property lists built from strings and reads the resulting
 * frames back. The helpers nest keys, strings and dictionaries into the sheet layout that the
 * cache reads. One test follows where a sheet's image is looked for and how a later sheet replaces
 * frames of the same name; the other feeds damaged sheets and expects an error each time while
 * good frames stay usable.
 */
#include "engine/scene/FrameCache.h"

#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using FrameCacheTest = StageTest;

std::string text(std::string_view key, std::string_view value) {
    return concat("<key>", key, "</key><string>", value, "</string>");
}

std::string dict(std::string_view key, std::string_view body) {
    return concat("<key>", key, "</key><dict>", body, "</dict>");
}

std::string list(std::string_view body) { return concat("<plist><dict>", body, "</dict></plist>"); }

TEST_F(FrameCacheTest, ASheetFindsItsImageBesideItAndReplacesEarlierFrames) {
    const std::string ship = dict(
        "frames", dict("ship", text("rect", "{{1,2},{3,4}}") + text("offset", "{-1,0.5}") + text("size", "{9,7}")));
    Image(16, 16).savePng(folder.path("art/ships.png"));
    Image(32, 32).savePng(folder.path("art/big.png"));
    Image(64, 64).savePng(folder.path("first/big.png"));
    folder.write("art/ships.plist", list(ship));
    folder.write("art/named.plist", list(text("texture", "big.png") + ship));
    // The folder first wins an ordinary search, so the 32 wide big.png is found below only by
    // looking beside the sheet.
    files().setSearchPaths({"first", "art"});
    EXPECT_EQ(spriteFrames().find("ship"), nullptr);
    spriteFrames().add("ship", solidFrame({1, 1}));

    ASSERT_TRUE(spriteFrames().addSheet("ships.plist"));
    const SpriteFrame* frame = spriteFrames().find("ship");
    EXPECT_EQ(frame->rect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(frame->offset(), Point(-1, 0.5));
    EXPECT_EQ(frame->untrimmedSize(), Size(9, 7));
    EXPECT_EQ(frame->texture().size(), Size(16, 16));

    ASSERT_TRUE(spriteFrames().addSheet("named.plist"));
    EXPECT_EQ(spriteFrames().find("ship")->texture().size(), Size(32, 32));

    const auto texture = make<Texture>(Image(8, 8));
    // Passing a texture bypasses the image lookup, so the frame points at exactly this object.
    ASSERT_TRUE(spriteFrames().addSheet(readPropertyList("ships.plist"), texture));
    EXPECT_EQ(&spriteFrames().find("ship")->texture(), texture);
}

TEST_F(FrameCacheTest, DamageIsLoggedAndSoundFramesSurviveIt) {
    const auto with = [](std::string_view bad) {
        return list(dict("frames", dict("bad", bad) + dict("good", text("rect", "{{0,0},{2,3}}"))));
    };
    Image(16, 16).savePng(folder.path("sheet.png"));
    // Among these, a rect from 10 with width 7 ends at 17, one past the 16 wide image.
    for (const std::string& content :
         {std::string("<plist><di"), list(""), with(""), with(text("rect", "{{10,0},{7,1}}")),
          list(text("texture", "absent.png") + dict("frames", dict("bad", text("rect", "{{0,0},{1,1}}")))),
          with(text("rect", "{{0,0},{1,1}}") + text("size", "wide"))}) {
        folder.write("sheet.plist", content);
        EXPECT_FALSE(spriteFrames().addSheet("sheet.plist")) << content;
        EXPECT_THAT(log.takeErrors(), testing::HasSubstr("sheet.plist")) << content;
        EXPECT_EQ(spriteFrames().find("bad"), nullptr) << content;
    }
    ASSERT_TRUE(spriteFrames().find("good"));
    // With no size given, the untrimmed size falls back to that of the rect.
    EXPECT_EQ(spriteFrames().find("good")->untrimmedSize(), Size(2, 3));
}

}  // namespace
}  // namespace engine
