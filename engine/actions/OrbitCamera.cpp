/*
 * Moves a node's camera evenly in radius and both angles, each step worked out from the start
 * values and the progress, whatever the camera was before.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine::actions {
namespace {

class OrbitCamera : public TimedAction {
public:
    OrbitCamera(float seconds, Camera from, Camera change) : TimedAction(seconds), from_(from), change_(change) {}

    Ref<Action> copy() const override { return make<OrbitCamera>(duration(), from_, change_); }

private:
    void apply(float progress) override {
        // From radius 100 with a change of -40, progress 0.5 gives 80.
        target().setCamera({from_.radius + change_.radius * progress, from_.angleZ + change_.angleZ * progress,
                            from_.angleX + change_.angleX * progress});
    }

    Camera from_, change_;
};

}  // namespace

Ref<Action> orbitCamera(float seconds, float radius, float radiusChange, float angleZ, float angleZChange, float angleX,
                        float angleXChange) {
    // The second Camera holds differences, not a position.
    return make<OrbitCamera>(seconds, Camera{radius, angleZ, angleX}, Camera{radiusChange, angleZChange, angleXChange});
}

}  // namespace engine::actions
