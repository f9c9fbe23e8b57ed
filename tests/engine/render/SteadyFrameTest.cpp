/*
 * Builds a large stage of moving sprites and checks that, once settled, a frame costs one draw
 * call, no texture uploads and no heap allocations.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using SteadyFrameTest = StageTest;

TEST_F(SteadyFrameTest, MovingSpritesOfOneSheetAreOneDrawCallAndAllocateNothing) {
    constexpr size_t kSprites = 2000;
    const auto sheet = make<Texture>(Image(64, 32, Rgba{}));
    const AllocationCounter whileBuilding;
    for (size_t i = 0; i < kSprites; ++i) {
        add<Sprite>(make<SpriteFrame>(*sheet, Rect(i % 2 * 32, 0, 32, 32), Point(), Size(32, 32)))
            ->setPosition({i % 50 * 19, i / 50 * 16});
    }
    // Shows that the counter does register allocations, without which the zero below would prove
    // nothing.
    ASSERT_GE(whileBuilding.count(), kSprites);
    // First-time uploads and allocations happen here, before counting starts.
    frames(3);

    renderer().stats() = {};
    const AllocationCounter whileDrawing;
    for (const auto& sprite : stage().children()) sprite->setPosition(sprite->position() + Point(1.5, 1));
    frames();
    EXPECT_EQ(whileDrawing.count(), 0u);
    EXPECT_EQ(renderer().stats().drawCalls, 1u);
    EXPECT_EQ(renderer().stats().textureUploads, 0u);
}

}  // namespace
}  // namespace engine
