#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Shader.h"

namespace engine {

/// Where a node is seen from, on a sphere about its anchor. The default is straight ahead.
struct Camera {
    float radius = 1;  ///< each point more moves the node one point further away
    float angleZ = 0;  ///< degrees away from straight ahead
    float angleX = 0;  ///< the direction of that swing in degrees: 0 is to the right, 90 is upwards

    Matrix matrix(Point pivot) const;
};

}  // namespace engine
