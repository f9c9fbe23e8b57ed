/*
 * Sets a stage up with the built game assets and lets a test replace single files or pack entries.
 * Replacements are written to the test's own folder, which is searched first, so the built assets
 * stay as they are.
 */
#include "tests/support/game/GameTest.h"

#include "Common/AssetPaths.h"
#include "Common/AudioPlayer.h"
#include "Common/Diagnostics.h"
#include "Common/Layout/Area.h"
#include "Common/Layout/LayoutManager.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameCache.h"

GameTest::~GameTest() {
    UnRegisterCustomControl();
    AudioPlayer::destory();
    engine::audio().close();
    // The registry may still hold replaced entries, which the next test must not see.
    if (!packOverrides_.empty()) SourceCtrl::releaseSourceCtrl();
}

void GameTest::SetUp() {
    // Must come first, as it points the asset root at the test's folder.
    StageTest::SetUp();
    engine::files().setAssetRoot(kAssetRoot);
    useGameAssets();
    forgetMissing();
    RegisterCustomControl();
    LayoutManager::shareLayoutManager().forgetLayouts();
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

void GameTest::overridePack(const PackEntries& entries) {
    for (const auto& [path, data] : entries) packOverrides_[path] = data;
    PackFile built;
    // Read from the built assets by full path, so earlier overrides come only from packOverrides_,
    // where they add up.
    built.read(engine::files().read(engine::concat(kAssetRoot, '/', SourceCtrl::kPackName)).value_or(""));
    PackEntries all = packOverrides_;
    // insert() skips paths that are already there, so overrides win over built entries.
    all.insert(built.begin(), built.end());
    overrideAsset(SourceCtrl::kPackName, packWithAllTables(all));
    SourceCtrl::releaseSourceCtrl();
    LayoutManager::shareLayoutManager().forgetLayouts();
}
