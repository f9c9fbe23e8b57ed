// A frame of a list of layout cells that is being scrolled: 500 of them, against just enough to fill
// the view. Both move over the same stretch, so both draw the same pictures.

#include <GLES2/gl2.h>

#include "Common/Widgets/ListCell.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameCache.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/TestPack.h"

namespace {

using namespace engine;

constexpr int kListWidth = 600, kListHeight = 480, kRowHeight = 60, kMargin = 10;
constexpr int kStretch = kRowHeight + kMargin;
// 480 / 70 gives 6 whole strides, and 2 more rows cover the parts cut off at the top and bottom: 8
// cells.
constexpr int kScreenful = kListHeight / kStretch + 2, kLong = 500;

constexpr const char* kRow = R"(<Node>
  <Scale9Sprite ID="1" FrameName="tile.png" SizeX="580" SizeY="60"/>
  <Sprite ID="2" FrameName="tile.png" PositionX="14" PositionY="14"/>
  <Scale9Sprite ID="3" FrameName="tile.png" SizeX="240" SizeY="16" PositionX="60" PositionY="22"/>
  <Sprite ID="4" FrameName="tile.png" PositionX="530" PositionY="14"/>
</Node>)";

// Points the asset root at a temporary folder just while SourceCtrl is created anew from the pack
// in it, and puts the old root back before the folder goes out of scope.
void loadAssets() {
    const TempFolder folder;
    folder.write(SourceCtrl::kPackName, packWithAllTables({{"xml/UI/Dialog/Row.xml", kRow}}));
    const std::string root = files().assetRoot();
    files().setAssetRoot(folder.path());
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    files().setAssetRoot(root);
    // One blank picture serves under the name that the rows and the scroll bar ask for.
    spriteFrames().add("tile.png", make<SpriteFrame>(*make<Texture>(Image(32, 32))));
}

void scroll(benchmark::State& state, int cells) {
    needWindow();
    loadAssets();
    const auto list = make<SScale9ButtonList>(kListWidth, kListHeight);
    list->setPosition({100, 560});
    list->setScroll("tile.png", "tile.png");
    for (int i = 0; i < cells; ++i) {
        const auto cell = make<SScale9ButtonItemBase>("Row.xml");
        cell->setContentSize({kListWidth - 20, kRowHeight});
        list->addButton(cell);
    }
    const auto scene = make<Scene>();
    scene->addChild(list);
    director().replaceScene(scene);

    int frame = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop is how a benchmark counts
        // Offsets run from 1 to 69, then 0, and repeat. Staying below one stride of 70 keeps the
        // short list's 8 rows enough to fill the view.
        list->setRealPoint(static_cast<float>(++frame % kStretch));
        director().step(director().frameInterval());
        // Waits for the drawing itself, so that the time covers more than handing over the
        // commands.
        glFinish();
    }
    // Rows whose layout did not load would be quick to draw and make the time meaningless. Index 1
    // exists in both lists.
    if (!list->GetButtonAtIndex<SScale9ButtonItemBase>(1)->GetContent()) failBenchmark(state, "The cells are empty");
    director().reset();
    SourceCtrl::releaseSourceCtrl();
}

BENCHMARK_CAPTURE(scroll, ours, kLong)->Name("list/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scroll, floor, kScreenful)->Name("list/floor")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
