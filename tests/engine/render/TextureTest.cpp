#include "engine/render/Texture.h"

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using TextureTest = StageTest;

/// The texture drawn texel for texel onto transparency. Only the columns of these pictures differ, so which row
/// comes first does not matter.
Image shown(Texture& texture) {
    RenderTexture target(texture.size());
    target.setClearColor({0, 0, 0, 0});
    target.clear();
    target.begin();
    const auto sprite = make<Sprite>(texture);
    sprite->setAnchor({0, 0});
    sprite->visit();
    target.end();
    return target.readPixels();
}

/// Columns in blocks of four alike, each block a step of a gradient that runs through every level of the channel.
Image gradient(int width, int height, int start) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto level = static_cast<uint8_t>((start + x / 4 * 5) % 256);
            image.at(x, y) = {level, static_cast<uint8_t>(255 - level), static_cast<uint8_t>(level / 2 + 64), 255};
        }
    }
    return image;
}

TEST_F(TextureTest, AnOpaquePictureInSixteenBitsIsOffByOneStepAtMostAndRightOnAverage) {
    constexpr int kWidth = 208, kHeight = 8;
    const Image original = gradient(kWidth, kHeight, 0);
    Image picture = original;
    const auto texture = make<Texture>(original, TexelDepth::Opaque16);
    const Image first = shown(*texture);
    // Overwritten in part, starting off the dither's pattern.
    const Image patch = gradient(64, 4, 3);
    texture->update(37, 2, patch);
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x) picture.at(37 + x, 2 + y) = patch.at(x, y);
    }
    const Image second = shown(*texture);

    for (const Image* drawn : {&first, &second}) {
        const Image& expected = drawn == &first ? original : picture;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Rgba want = expected.at(x, y), got = drawn->at(x, y);
                ASSERT_LE(std::abs(got.r - want.r), 8) << x << ", " << y;
                ASSERT_LE(std::abs(got.g - want.g), 4) << x << ", " << y;
                ASSERT_LE(std::abs(got.b - want.b), 8) << x << ", " << y;
                ASSERT_EQ(got.a, 255);
            }
        }
    }
    // Rounded to the nearest of 32 levels a gradient bands; dithered, every block of 4 by 4 averages its level.
    for (int x = 0; x < kWidth; x += 4) {
        int red = 0, blue = 0;
        for (int y = 0; y < 4; ++y) {
            for (int column = x; column < x + 4; ++column) {
                red += first.at(column, y).r - original.at(column, y).r;
                blue += first.at(column, y).b - original.at(column, y).b;
            }
        }
        EXPECT_LE(std::abs(red), 24) << "red at " << x;
        EXPECT_LE(std::abs(blue), 24) << "blue at " << x;
    }
}

TEST_F(TextureTest, GreyWithAlphaShowsWhatFourBytesShowAlsoAfterAnUpdate) {
    Image coverage(40, 4);
    for (int x = 0; x < coverage.width; ++x) {
        const auto level = static_cast<uint8_t>(x * 255 / (coverage.width - 1));
        for (int y = 0; y < coverage.height; ++y) coverage.at(x, y) = {level, level, level, level};
    }
    const auto full = make<Texture>(coverage), grey = make<Texture>(coverage, TexelDepth::GreyAlpha);
    EXPECT_EQ(shown(*grey).pixels, shown(*full).pixels);

    const Image glyph(5, 3, {200, 200, 200, 200});
    full->update(7, 1, glyph);
    grey->update(7, 1, glyph);
    const Image updated = shown(*grey);
    EXPECT_EQ(updated.pixels, shown(*full).pixels);
    EXPECT_EQ(updated.at(9, 1), (Rgba{200, 200, 200, 200}));
}

}  // namespace
}  // namespace engine
