/*
 * Gives each test a fresh scene with known time, chance and files, and the means to run frames,
 * send touches and read back pixels. Time moves only when frames() or pass() asks for it, both
 * through advance(), which keeps the frozen clock and the director in step. SetUp() puts shared
 * engine services into a known state, and TearDown() empties them again and then checks the log.
 * Pictures come from look(), and Screen converts between their pixels and design points.
 */
#include "tests/support/StageTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Window.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameCache.h"
#include "engine/text/Fonts.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Large enough for every frame size that tests give the view.
struct OffscreenWindow {
    std::unique_ptr<Window> window = Window::open({"tests", {1280, 768}, true});
};

void advance(float seconds) {
    clock::advance(std::chrono::round<clock::Duration>(std::chrono::duration<double>(seconds)));
    director().update(seconds);
}

}  // namespace

Color Screen::at(float x, float y) const {
    // Aims at the middle of the design point, so that cutting off the fraction below does not slip
    // to a neighbouring pixel.
    const Point pixel = view().toWindow({x + 0.5f, y + 0.5f});
    return image.pixels.at(size_t(pixel.y) * image.width + size_t(pixel.x)).rgb();
}

Rect Screen::inkBox() const {
    // The box starts inside out, so an all-black picture leaves left beyond right and gives an
    // empty rectangle. Right and bottom are exclusive: a single lit pixel at x = 5 gives 5 and 6,
    // a width of 1.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).rgb() == kBlack) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    // Image rows count downwards, so the lower-left corner that a Rect starts from is at the
    // largest y.
    return {view().toDesign({left, bottom}), Size(right - left, bottom - top) * (1 / view().scale())};
}

void StageTest::SetUp() {
    ASSERT_TRUE(service<OffscreenWindow>().window) << log.takeErrors();
    view() = {};
    clock::freeze(std::chrono::sys_days(2026y / 3 / 14) + 12h);
    random::seed(1);
    files().setAssetRoot(folder.path());
    files().setWritablePath(folder.path("data"));
    files().setSearchPaths({});
    fonts().reset();
    fonts().setDefault(ORVANTA_FONT_REGULAR);
    fonts().setFallback(ORVANTA_FONT_CJK);
    director().replaceScene(create<Scene>());
    director().update(0);
}

void StageTest::TearDown() {
    // Touches are cancelled while the scene still stands. Textures go after the scene and the
    // sprite frames, which may be their last users. The log is checked last, so errors from the
    // cleaning up count too.
    touches().cancelAll();
    director().reset();
    spriteFrames().clear();
    textures().removeUnused();
    clock::thaw();
    EXPECT_EQ(log.takeErrors(), "");
}

Window& StageTest::window() { return *service<OffscreenWindow>().window; }

void StageTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        advance(kFrame);
        director().draw();
    }
}

void StageTest::pass(float seconds) {
    double left = seconds;
    // The small margin keeps rounding from adding a sliver of a frame. For 0.1 seconds the loop
    // runs two frames of 1/30, and the rest, about 1/30, is the third and drawn one. Zero seconds
    // still updates and draws once.
    for (; left > kFrame * 1.001; left -= kFrame) {
        advance(kFrame);
        pool::drain();
    }
    advance(static_cast<float>(left));
    director().draw();
}

void StageTest::tap(Point place) { drag(place, place, 0); }

void StageTest::drag(Point from, Point to, int steps) {
    touches().dispatch(TouchPhase::Began, from);
    frames();
    for (int step = 1; step <= steps; ++step) {
        // Each place is worked out from the start, so rounding does not add up. With no steps, as
        // in tap(), the loop and its division are skipped.
        touches().dispatch(TouchPhase::Moved, from + (to - from) * (float(step) / steps));
        frames();
    }
    touches().dispatch(TouchPhase::Ended, to);
}

Screen StageTest::look(std::string_view saveAs) {
    Screen screen{director().screenshot()};
    if (!saveAs.empty()) screen.image.savePng(concat(ORVANTA_BUILD_DIR "/screenshots/", saveAs, ".png"));
    return screen;
}

Ref<SpriteFrame> StageTest::solidFrame(Size size, Color color) {
    return make<SpriteFrame>(*make<Texture>(Image(int(size.width), int(size.height), withAlpha(color, 255))));
}
