/*
 * Answers from a fixed list whether an element name is one that the game is expected to register.
 * The list creates and registers nothing itself; factories are registered separately, through
 * Area::control().
 */
#include "Common/Layout/CustomControlFactory.h"

#include <algorithm>

// Compares the whole name, upper and lower case included, so "CashUI" is found and "cashUI" is
// not. The entries have to match the layouts letter for letter, so a spelling such as
// "FiledListView" can change only together with the layouts and the registration that use it. The
// array is built at compile time and searched from front to back, and the order of its entries
// does not affect the answer.
bool CustomControlFactory::isExpected(std::string_view name) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "ChatInputBar", "ChatMsgContPanel", "ScienceItem", "SDialogBack", "SEctypeMapView", "SSpaceportMapView",
        "SBattleUIConstellationItem", "SBattleUIStageModeItem", "SBattleUIInstanceItem", "SBattleUIRestrictedItem",
        "SEctypeMapStarItem", "SBattleUIInstancePage", "SBattleUIRestrictedPage", "SBattleUIStageModePage",
        "SBattleUIConstellationPage", "SBattleUILeagueMatchPage", "SBattleUILeagueRankPage",
        "SBattleUILeagueResultPage", "SBattleUILeagueExplainPage", "SBattleUIStarBack", "RankAttackPowerPage",
        "RankShootdownsPage", "RankCorpsPage", "RankBattlefieldPage", "RankHonorPage", "SCorpsHomeUIBonusesPage",
        "SCorpsHomeUIBulletinPage", "SCorpsHomeUIDonatePage", "SCorpsHomeUIUpgradePage", "SCorpsHomeUIDonateInput",
        "SCorpsHomeUIUpgradeLevelUp", "SCorpsHomeUIUpgradeMall", "SCorpsHomeUIUpgradeMergingCenter",
        "SCorpsHomeUIUpgradeWarehouse", "SCorpsMembersUIMemberPage", "SCorpsMembersUIManagePage",
        "SCorpsMembersUIRectuiyPage", "SCorpsMembersUIMemberChangeJob", "SCorpsBattleUIResourcesPage",
        "SCorpsBattleUIPiratesPage", "SCorpsPiratesUIPiratesInfo", "SCorpsEventsUIEventsPage",
        "SCorpsEventsUIInvasionPage", "ShipChooseList", "CommanderMetaItem", "CommanderCardBuyItem", "ApronPanel",
        "ApronButton", "CommanderGemsItem", "AffiliateTerriItem", "AffiliateCenterItem", "FiledListView", "CashButton",
        "SItemUIBagPage", "SItemUIWarehousePage", "RadarEventsDialog", "DailyChestItem", "QuestListItem",
        "QuestDetailPage", "ComposeEmailDialog", "LevelUpCommanderItem", "SIconItem", "SIconItemMiddle",
        "RadarTouchLayer", "SwitchButton", "CashUI", "ArcSlider", "SPopupDialog",
    };
    // clang-format on
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}
