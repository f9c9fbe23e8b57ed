/*
 * Builds the information panel for the selected building. viewBuildInfo() chooses between the
 * player's planets and resource planets, which read different tables, and both ways end in
 * showPanel(). Levels count from 0 in the records, while the panel and some of the tables count
 * from 1, so the places that add 1 matter.
 */
#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Ctrl/BuildingRules.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildingScene.h"
#include "UI/MainUI/BuildLevelInfoUI.h"
#include "UI/MainUI/MainUICtrl.h"

namespace {

std::string inGreen(const std::string& text) { return "<font color='#00FF00'>" + text + "</font>"; }

std::string stockLines(const MSG_RESP_STORAGERESOURCE& stock) {
    // The amount held is passed as a number but the capacity as text, so the translated format
    // must take them in that order.
    const auto cell = [](int held, int capacity) {
        return formatText(LocalizedString("Lottery_ItemStorageFontTag"), held, QylUtils::GetCountString(capacity));
    };
    return formatText("%s     %s", LocalizedString("Lottery_ItemStorageTitleCur"),
                      LocalizedString("Lottery_ItemStorageTitleMax")) +
           formatText("%s      %s", LocalizedString("Lottery_ItemStorageMetal"),
                      cell(stock.metal, stock.metalCapacity)) +
           formatText("%s       %s", LocalizedString("Lottery_ItemStorageHe3"), cell(stock.he3, stock.he3Capacity)) +
           formatText("%s       %s", LocalizedString("Lottery_ItemStorageGold"),
                      cell(stock.funds, stock.fundsCapacity));
}

/// `details` is mark-up, and follows what the kind's row says about it.
void showPanel(BuildingKind kind, int level, const PropertyMap& kindRow, const PropertyMap& pictureRow,
               const std::string& details) {
    BuildLevelInfoUI* panel = BuildLevelInfoUI::create();
    if (!panel) return;
    panel->setID(static_cast<int>(kind));
    panel->setIconName(pictureRow.text("ImageName") + ".png");
    panel->setTitle(kindRow.text("BuildingName"));
    // Level 0 is shown as 1.
    panel->setLevel(level + 1);
    panel->setComment("<font color='#FFFFFF'>" + kindRow.text("Comment1") + "</font><br>" + details);
    MainUICtrl::shareMainUICtrl()->addChild(panel);
}

}  // namespace

std::string BuildingScene::checkFortificationInfo(std::string text, BuildingKind kind, int level) {
    for (const std::string figure : {"Assault", "Endure", "Range", "Backfill"}) {
        const std::string placeholder = "{" + figure + "}";
        const size_t place = text.find(placeholder);
        // The table is read only for placeholders that occur, so a kind without such figures needs
        // no row there.
        if (place == std::string::npos) continue;
        // Row numbers start at 1 here: for level 2, "{Range}" is filled from row 3.
        text.replace(place, placeholder.size(),
                     tables().FindPropertyMap(Table::Fortification, static_cast<int>(kind), level + 1).text(figure));
    }
    return text;
}

void BuildingScene::viewBuildInfo() {
    const auto* record = selectedRecord();
    if (!record) return;
    if (galaxyMap().visit.kind == GalaxyKind::ResourcePlanet)
        return viewBuildInfoOnResPlanet(record->kind, record->level);
    // A building under its first construction has level -1, which no row describes, so it is shown
    // with the details of level 0.
    viewBuildInfoOnUserPlanet(record->kind, std::max(int{record->level}, 0));
}

void BuildingScene::viewBuildInfoOnUserPlanet(BuildingKind kind, int level) const {
    const PropertyMap& levelRow = buildingRow(kind, level);
    // The level's row supplies both the picture and the comment. The warehouse shows the stock
    // from the latest storage message instead of a comment.
    showPanel(kind, level, tables().FindPropertyMap(Table::Building, static_cast<int>(kind)), levelRow,
              kind == BuildingKind::Warehouse
                  ? stockLines(storageStock)
                  : inGreen(checkFortificationInfo(levelRow.text("LevelComment"), kind, level)));
}

// Opens no panel when the kind has no row, or when a kind other than the space station has none
// for its level. At level 3 the station takes its picture from row 4 of StarLevel, while other
// kinds use row 3 of FortificationStar, without adding 1.
void BuildingScene::viewBuildInfoOnResPlanet(BuildingKind kind, int level) {
    const PropertyMap& row = tables().FindPropertyMap(Table::FortificationStar, static_cast<int>(kind));
    if (row.empty()) return;
    if (kind == BuildingKind::SpaceStation) {
        return showPanel(kind, level, row, tables().FindPropertyMap(Table::StarLevel, level + 1),
                         inGreen(row.text("LevelUpInfo")));
    }
    const PropertyMap& levelRow = tables().FindPropertyMap(Table::FortificationStar, static_cast<int>(kind), level);
    if (!levelRow.empty()) showPanel(kind, level, row, levelRow, inGreen(levelRow.text("LevelComment")));
}
