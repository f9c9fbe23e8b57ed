#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// For as long as it exists, nothing is drawn outside a rectangle of the world, nor outside the enclosing scope's.
class ScissorScope {
public:
    explicit ScissorScope(const Rect& world);
    ScissorScope(const ScissorScope&) = delete;
    ~ScissorScope();

private:
    std::optional<PixelRect> enclosing_;
};

}  // namespace engine
