#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image sets its decoders up on first use, without a lock.
void prepareDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Surfaces share SDL's cache of pixel formats, which it guards with a spin lock that the thread sanitizer cannot
// see. Making and freeing surfaces under one lock of ours keeps their order visible; the worker decodes one image
// at a time in any case.
std::mutex surfaces;

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    // SDL keeps an error text for each thread, and frees it unasked only on threads of its own making.
    static thread_local const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    prepareDecoders();
    const std::scoped_lock locked(surfaces);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    // Straight into the image's own pixels: a picture can be larger than all the rest of a screen together.
    Image image(decoded->w, decoded->h);
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                            image.width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    if (!target || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) {
        return std::nullopt;
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    prepareDecoders();
    const std::scoped_lock locked(surfaces);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                             width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    log::error("Cannot write ", path, ": ", IMG_GetError());
    return false;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == 255; });
}

void Image::premultiply() {
    for (Rgba& pixel : pixels) pixel = pixel.premultiplied();
}

void Image::flipVertically() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

}  // namespace engine
