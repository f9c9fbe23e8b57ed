#pragma once

#include "engine/actions/Action.h"

namespace engine::actions {

/// Moves the target's Camera from the given values by the given changes, and leaves it there.
Ref<Action> orbitCamera(float seconds, float radius, float radiusChange, float angleZ, float angleZChange, float angleX,
                        float angleXChange);

}  // namespace engine::actions
