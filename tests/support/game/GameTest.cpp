#include "tests/support/game/GameTest.h"

#include "Common/AssetPaths.h"
#include "Common/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameCache.h"

void GameTest::SetUp() {
    StageTest::SetUp();
    engine::files().setAssetRoot(kAssetRoot);
    useGameAssets();
    forgetMissing();
}

void GameTest::loadSheets() {
    for (const char* sheet : kInterfaceSheets) engine::spriteFrames().addSheet(engine::concat(sheet, ".plist"));
}

void GameTest::overrideAsset(std::string_view name, std::string_view bytes) {
    folder.write(name, bytes);
    auto paths = engine::files().searchPaths();
    paths.insert(paths.begin(), folder.path());
    engine::files().setSearchPaths(paths);
}
