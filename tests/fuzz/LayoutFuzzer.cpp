// An input is a layout. Its tree is built, put on stage, run for a while and drawn.

#include "Common/AssetPaths.h"
#include "Common/Layout/Area.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameCache.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto& window = engine::service<std::unique_ptr<engine::Window>>();
    window = engine::Window::open({"fuzz", {960, 640}, true});
    if (!window) std::exit(EXIT_FAILURE);
    engine::files().setAssetRoot(ORVANTA_BUILD_DIR "/assets");
    engine::files().setWritablePath(ORVANTA_BUILD_DIR "/runs/Layout/data");
    useGameAssets();
    RegisterCustomControl();
    // Layouts name their pictures by frame, so the sheets are loaded once, before the first input.
    for (const char* sheet : kInterfaceSheets) engine::spriteFrames().addSheet(engine::concat(sheet, ".plist"));
    engine::log::setSink([](auto, auto) {});
    // This scene stays for the whole process, and each input hangs its tree under it.
    engine::director().replaceScene(engine::create<engine::Scene>());
    engine::director().update(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The same input has to take the same course on each run.
    engine::random::seed(1);
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    // A text that yields no tree gives null, and then only the pool is left to empty.
    if (engine::Node* root = LayoutManager::shareLayoutManager().LoadFromText(xml, "fuzz.xml", kDialogPriority)) {
        engine::Scene& stage = *engine::director().runningScene();
        stage.addChild(root);
        // The steps are a frame in which no time passes, a short one and one long enough to carry
        // timers and animations far along.
        for (const float seconds : {0.0f, 0.1f, 2.0f}) engine::director().update(seconds);
        engine::director().draw();
        // The stage is shared, so the tree must leave it before the next input.
        stage.removeAllChildren();
    }
    engine::pool::drain();
    return 0;
}
