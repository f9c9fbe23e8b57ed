#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

inline constexpr engine::Color kBlack{0, 0, 0}, kWhite{255, 255, 255};
inline constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// What a frame showed, addressed in design points.
struct Screen {
    engine::Image image;

    /// The pixel whose lower-left corner is at (x, y).
    engine::Color at(float x, float y) const;
    /// The box around everything that is not black.
    engine::Rect inkBox() const;
};

/// An empty running scene in an off-screen window, with a frozen clock, seeded chance and a folder
/// of its own for assets and settings. An error line in the log that the test did not take fails it.
class StageTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    void SetUp() override;
    void TearDown() override;

    engine::Scene& stage() { return *engine::director().runningScene(); }
    static engine::Window& window();

    /// Makes a node and puts it on the stage.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        stage().addChild(node);
        return node;
    }

    void frames(int count = 1);
    /// Runs frames for that long, drawing only the last.
    void pass(float seconds);
    void tap(engine::Point place);
    /// Moves a finger in `steps` steps, a frame apart, and lifts it.
    void drag(engine::Point from, engine::Point to, int steps = 10);

    /// Draws and reads back; with a name, also saves the picture among the build's screenshots.
    Screen look(std::string_view saveAs = "");

    static engine::Ref<engine::SpriteFrame> solidFrame(engine::Size size, engine::Color color = kWhite);

    TempFolder folder;
    LogCapture log;
};
