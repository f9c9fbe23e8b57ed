// 2,000 moving sprites of one sheet, drawn three ways. All clear, move, filter, blend and wait alike,
// and each has to show the engine's picture before it is timed, which the engine must draw in one call.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <type_traits>

#include "bench/Bench.h"
#include "bench/PictureProgram.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int kWidth = 960, kHeight = 640;
constexpr int kSprites = 2000, kSide = 32;
// 4 columns and 4 rows make 16 cells, on a sheet of 128 by 128 pixels.
constexpr int kColumns = 4, kCells = kColumns * kColumns, kSheetSide = kColumns * kSide;

/// Soft discs, each of its own colour and brighter towards the bottom.
Image makeSheet() {
    Image sheet(kSheetSide, kSheetSide);
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            const float radius = Point(x % kSide - 15.5, y % kSide - 15.5).length();
            // The alpha is 230 up to a radius of 9.25 and falls to 0 at 15, which gives the disc
            // its soft edge inside the cell.
            const auto alpha = uint8_t(std::clamp((15 - radius) * 40, 0.0f, 230.0f));
            // Red steps by 80 with the column and green by 80 with the row, while blue climbs from
            // 0 to 248 down each cell.
            sheet.at(x, y) = {uint8_t(x / kSide * 80), uint8_t(y / kSide * 80), uint8_t(y % kSide * 8), alpha};
        }
    }
    // The blending takes the source colour at full weight, so the alpha has to be multiplied in
    // beforehand.
    sheet.premultiply();
    return sheet;
}

// Sprite 6 gets column 2 and row 1, so its cell starts at (64, 32); sprite 16 starts over at the
// first cell.
SDL_Rect cellOf(int sprite) { return {sprite % kColumns * kSide, sprite % kCells / kColumns * kSide, kSide, kSide}; }

/// A sprite's lower-left corner, which moves in quarters of a pixel and stays in the window.
Point placeOf(int sprite, int frame) {
    // Counts in quarters of a pixel, with 1 to 7 of them a frame across and 1 to 5 up. Sprite 1 in
    // frame 0 has x = 7919, which wraps at 3712 to 495, or 123.75 pixels.
    const int x = sprite * 7919 + frame * (1 + sprite % 7), y = sprite * 6007 + frame * (1 + sprite % 5);
    return Point(x % ((kWidth - kSide) * 4), y % ((kHeight - kSide) * 4)) / 4;
}

/// The scene graph: a node for each sprite.
class Ours {
public:
    Ours() {
        const auto sheet = make<Texture>(makeSheet());
        auto* scene = create<Scene>();
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect cell = cellOf(i);
            const Rect area(cell.x, cell.y, cell.w, cell.h);
            // Each sprite has a frame of its own, but all frames share one texture, which lets the
            // engine draw them in a single call.
            sprites_.push_back(create<Sprite>(make<SpriteFrame>(*sheet, area, Point(), area.size)));
            // Makes the position the lower-left corner, as placeOf means it.
            sprites_.back()->setAnchor({0, 0});
            scene->addChild(sprites_.back());
        }
        director().replaceScene(scene);
    }
    ~Ours() { director().reset(); }

    void draw(int frame) {
        for (int i = 0; i < kSprites; ++i) sprites_[i]->setPosition(placeOf(i, frame));
        director().step(director().frameInterval());
    }

private:
    // Plain pointers, so the scene has to stay with the director until the last draw.
    std::vector<Sprite*> sprites_;
};

/// One hand-written draw call, with no tint, no matrix and no state change between frames.
class Floor {
public:
    Floor() {
        std::vector<uint16_t> indices;
        for (int i = 0; i < kSprites; ++i) {
            // Two triangles share the edge between corners 1 and 2: sprite 3 gets 12, 13, 14 and
            // 14, 13, 15. The highest index is 7999, which fits 16 bits.
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(i * 4 + corner));
        }
        glGenBuffers(2, buffers_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
        // Comes after the array buffer is bound, since use points the attribute at it. The
        // bindings made here have to last, as draw does not repeat them.
        program_.use();
        glBindTexture(GL_TEXTURE_2D, sheet_->handle());
    }
    ~Floor() { glDeleteBuffers(2, buffers_); }

    void draw(int frame) {
        for (int i = 0; i < kSprites; ++i) {
            const Point place = placeOf(i, frame);
            const SDL_Rect cell = cellOf(i);
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 are lower left, lower right, upper left and upper right.
                const int right = corner % 2 * kSide, up = corner / 2 * kSide;
                // Maps pixels to clip space, so x = 480 becomes 0 and 960 becomes 1. The sheet's
                // rows count downwards while the window's count upwards, so the lower corners take
                // the cell's last row.
                corners_[i * 4 + corner] = {(place.x + right) * (2.0f / kWidth) - 1,
                                            (place.y + up) * (2.0f / kHeight) - 1, float(cell.x + right) / kSheetSide,
                                            float(cell.y + kSide - up) / kSheetSide};
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Replacing the whole store lets the driver supply fresh memory instead of waiting for the
        // previous frame's draw.
        glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof corners_[0], corners_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    Ref<Texture> sheet_ = make<Texture>(makeSheet());
    PictureProgram program_;
    GLuint buffers_[2]{};
    std::vector<glm::vec4> corners_ = std::vector<glm::vec4>(kSprites * 4);
};

/// SDL_Renderer on OpenGL ES 2, batching, in a window of its own.
class Sdl {
public:
    Sdl() {
        // Both hints have to be set before the renderer is created, which is when they are read.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        sheet_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSheetSide, kSheetSide);
        SDL_UpdateTexture(sheet_, nullptr, makeSheet().pixels.data(), kSheetSide * sizeof(Rgba));
        SDL_SetTextureScaleMode(sheet_, SDL_ScaleModeLinear);
        const auto one = SDL_BLENDFACTOR_ONE, rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        const auto add = SDL_BLENDOPERATION_ADD;
        // The same premultiplied blending that PictureProgram sets, for colour and alpha alike.
        SDL_SetTextureBlendMode(sheet_, SDL_ComposeCustomBlendMode(one, rest, add, one, rest, add));
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    }
    ~Sdl() {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        // Makes the engine's context current again, or later benchmarks would issue their calls
        // without its window.
        SDL_GL_MakeCurrent(engineWindow_, engineContext_);
    }

    void draw(int frame) {
        SDL_RenderClear(renderer_);
        for (int i = 0; i < kSprites; ++i) {
            const Point place = placeOf(i, frame);
            const SDL_Rect cell = cellOf(i);
            // SDL counts y from the top, so a sprite with its lower edge at 0 gets 640 - 32 = 608.
            const SDL_FRect area{place.x, kHeight - kSide - place.y, kSide, kSide};
            SDL_RenderCopyF(renderer_, sheet_, &cell, &area);
        }
        // Batched copies stay queued until this flush; without it, reading or waiting could come
        // before they are drawn.
        SDL_RenderFlush(renderer_);
    }

private:
    // Members are initialised in order of declaration, so the engine's window and context are
    // noted before SDL makes its own current.
    SDL_Window* engineWindow_ = SDL_GL_GetCurrentWindow();
    SDL_GLContext engineContext_ = SDL_GL_GetCurrentContext();
    SDL_Window* window_ = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* sheet_ = nullptr;
};

Image firstFrame(auto&& painter) {
    painter.draw(0);
    Image image(kWidth, kHeight);
    // Reads from the context that the painter has left current, which for Sdl is that of its own
    // window.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

// Allows each colour channel to be off by up to 4, as the ways of drawing may round differently.
// Alpha is not compared.
bool looksAlike(Rgba a, Rgba b) {
    constexpr int kRounding = 4;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kRounding;
}

template <class Painter>
void sprites(benchmark::State& state) {
    needWindow();
    // The temporary Ours is gone, and the director reset, before the painter is built. The picture
    // is made once for each painter type and kept for repeated runs.
    static const Image expected = firstFrame(Ours());
    Painter painter;
    // Cleared so that the engine's count below covers the frame that is being checked.
    renderer().stats() = {};
    if (!std::ranges::equal(firstFrame(painter).pixels, expected.pixels, looksAlike)) {
        return failBenchmark(state, "The picture differs from the engine's");
    }
    if (std::is_same_v<Painter, Ours> && renderer().stats().drawCalls != 1) {
        return failBenchmark(state, "The engine's frame was not one draw call");
    }
    int frame = 0;
    for (auto _ : state) {
        // The check has drawn frame 0, so timing starts at frame 1 and moves the sprites each
        // time.
        painter.draw(++frame);
        glFinish();
    }
}

BENCHMARK(sprites<Ours>)->Name("sprites/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sprites<Floor>)->Name("sprites/floor")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sprites<Sdl>)->Name("sprites/sdl")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
