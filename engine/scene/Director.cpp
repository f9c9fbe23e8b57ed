/*
 * Makes a frame by advancing time, then drawing; a requested scene goes on stage in a scheduler
 * callback or at the start of drawing.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/render/Renderer.h"

namespace engine {

void Director::leaveScene() {
    if (!scene_) return;
    scene_->onExit();
    scene_->cleanup();
    pool::add(std::exchange(scene_, nullptr));
}

void Director::switchScene() {
    // Cleared before onEnter() runs, so a scene requested from there is kept for the next switch.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (!next || next == scene_) return;
    leaveScene();
    scene_ = next;
    scene_->onEnter();
}

void Director::step(float seconds) {
    update(seconds);
    draw();
}

void Director::update(float seconds) {
    time_ += seconds;
    scheduler().update(seconds, [this, seconds] {
        switchScene();
        actionRunner().update(seconds);
    });
}

void Director::draw() {
    switchScene();
    renderer().beginFrame(static_cast<float>(time_));
    if (scene_) scene_->visit();
    renderer().flush();
    pool::drain();
}

Image Director::screenshot() {
    draw();
    Image image = renderer().readPixels();
    for (Rgba& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Director::reset() {
    // Assigning alone would drop the scene without its onExit() and cleanup().
    leaveScene();
    *this = {};
    pool::drain();
}

}  // namespace engine
