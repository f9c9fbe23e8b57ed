/*
 * Checks the engine's PNG decoder against SDL's own conversion. The test paints three small
 * surfaces of different pixel formats, saves each as a PNG and decodes the same bytes twice, once
 * through the engine and once through SDL. Both results are premultiplied before they are compared
 * pixel by pixel, so the engine's decoder is expected to return straight alpha.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// What the file holds as SDL itself converts it to full colour, premultiplied as the game draws it.
Image convertedBySdl(const std::string& bytes) {
    // The final 1 makes SDL_image close the stream, which only points into bytes, so bytes has to
    // outlive this call.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Image image(rgba->w, rgba->h);
    // Rows are copied one at a time because SDL may pad them, so pitch can exceed four bytes per
    // pixel.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    image.premultiply();
    return image;
}

// The picture is decoded into its own pixels, with no copy in between, and comes out as SDL's conversion would.
TEST(ImageTest, EveryKindOfPngDecodesAsSdlWouldConvertIt) {
    IMG_Init(IMG_INIT_PNG);
    const TempFolder folder;
    const auto paint = [](SDL_Surface* surface) {
        for (int x = 0; x < surface->w; ++x) {
            const SDL_Rect column{x, 0, 1, surface->h};
            // Alpha climbs from 0 in column 0 to 252 in column 4, whose red is 240 and blue 55, so
            // no value wraps.
            SDL_FillRect(surface, &column,
                         SDL_MapRGBA(surface->format, uint8_t(x * 60), 200, uint8_t(255 - x * 50), uint8_t(x * 63)));
        }
    };

    const Surface full(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    const Surface indexed(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
    const SDL_Color colours[] = {{10, 20, 30, 255}, {200, 100, 50, 255}, {0, 0, 255, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) static_cast<uint8_t*>(indexed->pixels)[y * indexed->pitch + x] = (x + y) % 3;
    // Index 2 becomes transparent, so at (2, 0), where (2 + 0) % 3 is 2, the blue entry is keyed
    // out.
    SDL_SetColorKey(indexed.get(), SDL_TRUE, 2);
    paint(full.get());
    paint(opaque.get());

    for (const auto& [name, surface] :
         {std::pair("full", full.get()), {"opaque", opaque.get()}, {"indexed", indexed.get()}}) {
        const std::string path = folder.path(std::string(name) + ".png");
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << name;
        const std::string bytes = files().read(path).value();
        std::optional<Image> image = Image::decode(bytes);
        ASSERT_TRUE(image) << name;
        image->premultiply();
        const Image expected = convertedBySdl(bytes);
        ASSERT_EQ(std::pair(image->width, image->height), std::pair(5, 3)) << name;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(image->at(x, y), expected.at(x, y)) << name << " at " << x << ", " << y;
    }
    EXPECT_FALSE(Image::decode("not a picture"));
}

}  // namespace
}  // namespace engine
