#pragma once

#include <cstdlib>

#include "Common/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

/// Nothing is drawn, but words need the fonts and an image's texture needs a window.
inline void setUpMarkupFuzzing() {
    auto& window = engine::service<std::unique_ptr<engine::Window>>();
    window = engine::Window::open({"fuzz", {960, 640}, true});
    if (!window) std::exit(EXIT_FAILURE);
    engine::files().setAssetRoot(ORVANTA_BUILD_DIR "/assets");
    useGameAssets();
    engine::log::setSink([](auto, auto) {});
}
