#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class Label;

/// While set, hears of each label as it is drawn, with the renderer's matrix and scissor box still
/// in force. It is how a program reads the screen.
extern std::function<void(Label& label, std::string_view shown, std::span<const Quad> glyphs)> onLabelDrawn;

}  // namespace engine
