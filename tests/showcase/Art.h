#pragma once

#include "engine/scene/SpriteFrame.h"

/// The showcase's pictures, painted in code so that it needs no files.
namespace art {

engine::Ref<engine::SpriteFrame> nebula();
engine::Ref<engine::SpriteFrame> glow();
/// A banded ball lit from the upper left, in a thin atmosphere.
engine::Ref<engine::SpriteFrame> planet(int side, engine::Color dark, engine::Color light);
/// A rounded box with a fine edge, to be stretched.
engine::Ref<engine::SpriteFrame> panel(engine::Rgba fill, engine::Color edge);

}  // namespace art
