#pragma once

#include "engine/core/Geometry.h"

/// The colours of text that recur from screen to screen, so that one look holds throughout.
namespace palette {

/// Names, levels and the HUD's figures.
inline constexpr engine::Color kFigure{211, 253, 255};
/// The text of a button, and of a label that has no colour of its own.
inline constexpr engine::Color kLabel{235, 254, 255};
/// The text of a button that is greyed.
inline constexpr engine::Color kGreyedLabel{160, 160, 160};
/// The title of a menu, and the choice that a combo box shows.
inline constexpr engine::Color kHeading{5, 230, 235};
/// The entries of a menu and of a combo box.
inline constexpr engine::Color kEntry{201, 254, 255};
/// The captions of the HUD's buttons and the galaxy menu's.
inline constexpr engine::Color kCaption{230, 244, 255};

}  // namespace palette
