/*
 * Swings a flat node about its pivot and moves it back by radius - 1, so the default camera gives
 * the identity.
 */
#include "engine/scene/Camera.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {

Matrix Camera::matrix(Point pivot) const {
    const glm::vec3 axis{-std::sin(glm::radians(angleX)), std::cos(glm::radians(angleX)), 0};
    const Matrix atPivot = glm::translate(Matrix(1), {pivot.x, pivot.y, 1 - radius});
    return glm::translate(glm::rotate(atPivot, glm::radians(-angleZ), axis), {-pivot.x, -pivot.y, 0});
}

}  // namespace engine
