#pragma once

#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on stage.
class Scene : public Node {
public:
    Scene() { setContentSize(view().designSize()); }
};

/// Keeps the running scene and makes the frames. The platform's loop calls it, and so do tests.
class Director {
public:
    Scene* runningScene() const { return scene_; }
    /// The scene goes on stage before the next timer step or drawing; the old one is then cleaned up.
    void replaceScene(Scene* scene) { nextScene_ = scene; }

    /// The window's size in design points.
    Size windowSize() const { return view().designSize(); }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// One whole frame.
    void step(float seconds);
    /// Its first half: actions, posted tasks and timers.
    void update(float seconds);
    /// Its second half: draws the scene, then drains the end-of-frame pool.
    void draw();

    /// Draws the scene and reads the window's pixels back.
    Image screenshot();

    /// Asks the platform's loop to stop after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes the scene off stage and frees it, leaving the director as it was at the start.
    void reset();

private:
    void switchScene();
    void leaveScene();

    Ref<Scene> scene_, nextScene_;
    float frameInterval_ = 1.0f / 30;
    double time_ = 0;
    bool ended_ = false;
};

inline Director& director() { return service<Director>(); }

}  // namespace engine
