/*
 * Exercises the texture cache through real image files in a temporary folder, with both immediate
 * and background loading. Background requests record their answers by name, and the tests drive
 * the director until nothing is pending, since answers arrive during its updates on the requesting
 * thread. Other tests cover when a name is looked up afresh, the texel depth chosen, logging of
 * damage and leaving the process during decoding.
 */
#include "engine/render/TextureCache.h"

#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct TextureCacheTest : StageTest {
    void request(const std::string& name, Object* target) {
        textures().loadAsync(name, {target, [this, name, mainThread = std::this_thread::get_id()](Texture* texture) {
                                        EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                        answers[name].push_back(texture);
                                    }});
    }
    void awaitAnswers() {
        while (textures().pendingCount() > 0) director().update(kFrame);
    }

    std::map<std::string, std::vector<Texture*>> answers;
};

TEST_F(TextureCacheTest, EveryRequestIsAnsweredOnceAndLater) {
    for (const char* name : {"new.png", "cached.png", "overtaken.png", "orphan.png"}) {
        Image(4, 4, withAlpha(kRed, 128)).savePng(folder.path(name));
    }
    folder.write("damaged.png", "no picture");
    Texture* cached = textures().load("cached.png");
    renderer().stats() = {};
    for (const char* name : {"new.png", "new.png", "cached.png", "missing.png", "damaged.png", "overtaken.png"}) {
        request(name, &stage());
    }
    // The target is a temporary that dies with this statement, so its request must finish without
    // an answer.
    request("orphan.png", make<Object>());
    // The cached texture has a request pending, and its answer below must still be the same
    // object.
    textures().removeUnused();
    Texture* overtaken = textures().load("overtaken.png");
    // Even the texture already in the cache is not answered from within the call.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(textures().pendingCount(), 7u);

    awaitAnswers();
    // Two requests for new.png share one upload, and overtaken.png is uploaded once though loaded
    // both ways.
    EXPECT_EQ(renderer().stats().textureUploads, 3u);
    Texture* fresh = textures().load("new.png");
    EXPECT_THAT(answers["new.png"], ElementsAre(fresh, fresh));
    EXPECT_THAT(answers["cached.png"], ElementsAre(cached));
    EXPECT_THAT(answers["overtaken.png"], ElementsAre(overtaken));
    EXPECT_THAT(answers["missing.png"], ElementsAre(nullptr));
    EXPECT_THAT(answers["damaged.png"], ElementsAre(nullptr));
    EXPECT_THAT(answers["orphan.png"], ElementsAre());
    EXPECT_EQ(log.takeErrors(), concat("The image ", folder.path("damaged.png"), " is damaged\n"));
    add<Sprite>(*fresh);
    EXPECT_THAT(look().at(0, 0), LooksLike({128, 0, 0}));
}

TEST_F(TextureCacheTest, ANameIsRememberedUntilThePathsChange) {
    EXPECT_EQ(textures().load("a.png"), nullptr);
    Image(1, 1).savePng(folder.path("a.png"));
    Image(2, 2).savePng(folder.path("en/a.png"));
    Image(3, 3).savePng(folder.path("other/a.png"));
    // The earlier failure to find the file is not remembered, so the new one is picked up.
    Texture* first = textures().load("a.png");
    ASSERT_TRUE(first);
    std::filesystem::remove(folder.path("a.png"));
    EXPECT_EQ(textures().load("a.png"), first);

    files().setSearchPaths({"en"});
    EXPECT_EQ(textures().load("a.png")->size(), Size(2, 2));
    files().setAssetRoot(folder.path("other"));
    EXPECT_EQ(textures().load("a.png")->size(), Size(3, 3));
}

TEST_F(TextureCacheTest, AnOpaquePictureIsKeptInSixteenBitsAndOneWithAnyTransparencyInFull) {
    Image(6, 4, withAlpha(kBlue, 255)).savePng(folder.path("opaque.png"));
    Image pierced(6, 4, withAlpha(kBlue, 255));
    // A single texel just short of opaque is enough to need full depth.
    pierced.at(5, 3).a = 254;
    pierced.savePng(folder.path("pierced.png"));
    EXPECT_EQ(textures().load("opaque.png")->depth(), TexelDepth::Opaque16);
    EXPECT_EQ(textures().load("pierced.png")->depth(), TexelDepth::Full);
}

TEST_F(TextureCacheTest, ADamagedImageIsLoggedOnce) {
    folder.write("a.png", "no picture");
    EXPECT_EQ(textures().load("a.png"), nullptr);
    EXPECT_NE(log.takeErrors(), "");
    // Unlike a missing file, a damaged one is remembered and not reported again.
    EXPECT_EQ(textures().load("a.png"), nullptr);
    EXPECT_EQ(log.takeErrors(), "");
}

TEST_F(TextureCacheTest, TheProcessCanExitWhileImagesAreBeingDecoded) {
    // In this style the child runs the test binary afresh rather than carrying on from a fork of a
    // process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitEarly = [this] {
        Image(512, 512).savePng(folder.path("0.png"));
        for (int i = 1; i < 20; ++i) std::filesystem::copy(folder.path("0.png"), folder.path(concat(i, ".png")));
        for (int i = 0; i < 20; ++i) request(concat(i, ".png"), &stage());
        while (answers.empty()) director().update(kFrame);
        // std::exit destroys neither locals nor the fixture, so the folder is removed by hand.
        std::filesystem::remove_all(folder.path());
        std::exit(0);
    };
    EXPECT_EXIT(exitEarly(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
