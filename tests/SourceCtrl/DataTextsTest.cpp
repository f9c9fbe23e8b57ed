#include "SourceCtrl/DataTexts.h"

#include <gmock/gmock.h>

#include <set>

#include "Common/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

class DataTextsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        overridePack({{"xml/base/Props.xml", R"(<Table>
            <R ID="0" PackID="0">
              <P PropsId="600" ShipBodyID="7" ShipPartID="-1" FrontID="5;6" Comment="Hull" FrontComment="Needs more"/>
              <P PropsId="601" ShipBodyID="-1" ShipPartID="7" FrontID="-1" Comment="Part"/>
              <P PropsId="602" ShipBodyID="7" Comment="Free"/>
            </R>
            <R ID="1" PackID="1"><P PropsId="18" Name="Ace" ShipBodyID="7" FrontID="5" Comment="Card"/></R></Table>)"}});
    }

    static ShipKnowledge knowing(std::set<int> hulls, std::set<int> parts = {}) {
        return {[hulls = std::move(hulls)](int id) { return hulls.contains(id); },
                [parts = std::move(parts)](int id) { return parts.contains(id); },
                [](int id) { return "Design " + std::to_string(id); }};
    }

    static std::string tradeMail(std::string_view format, int layout, int sellerFlag = 0) {
        return tables().GetSystemEmailTradeContent(format, 2, layout, 0, 1, 20, 3, sellerFlag, 500);
    }
};

TEST_F(DataTextsTest, ABlueprintSaysWhetherItIsLearnedAndWhatItLacks) {
    const std::string plain = "Description:<br/>", learned = "Description: (already learned)<br/>";
    const std::string warning = "<br/><font color='#ff0000'>Needs more</font>";
    const std::tuple<int, ShipKnowledge, std::string> cases[] = {
        {600, knowing({}, {5, 6, 7}), plain + "Hull" + warning},
        {600, knowing({5}), plain + "Hull" + warning},
        {600, knowing({6}), plain + "Hull" + warning},
        {600, knowing({5, 6}), plain + "Hull"},
        {600, knowing({5, 7}), learned + "Hull"},
        {600, knowing({7}), learned + "Hull" + warning},
        {601, knowing({7}), plain + "Part"},
        {601, knowing({}, {7}), learned + "Part"},
        {602, knowing({7}), plain + "Free"},
        {20, knowing({7}), plain + "Card"},
        {999, knowing({0}), plain},
    };
    for (const auto& [item, ships, text] : cases) EXPECT_EQ(itemDescription(tables(), item, ships), text);
    EXPECT_EQ(tables().getItemInfo(600), plain + "Hull" + warning);
}

TEST_F(DataTextsTest, TradedGoodsAreItemsOrDesigns) {
    for (const auto& [kind, isItem, name] : {std::tuple{2, true, "Ace"},
                                             {4, true, "Ace"},
                                             {4, false, "Design 20"},
                                             {3, true, "Design 20"},
                                             {1, true, ""},
                                             {5, false, ""}}) {
        EXPECT_EQ(tradeGoodsName(tables(), kind, isItem, 20, knowing({})), name) << kind;
    }
    EXPECT_EQ(tables().GetSystemEmailTradeContent("[%s]", 2, 2, 0, 0, 20, 1, 0, 0), "[]");
}

TEST_F(DataTextsTest, TradeMailsFillTheirTemplates) {
    EXPECT_EQ(tradeMail(LocalizedString("MailText23"), 0, 1),
              "The trade of Ace x3 has closed at a price of 500.\nYou were the seller.");
    EXPECT_EQ(tradeMail(LocalizedString("MailText24"), 1),
              "The price of 500 is settled, with you as the buyer.\nGoods: Ace x3.");
    EXPECT_THAT(tradeMail(LocalizedString("MailText25"), 2), HasSubstr("Ace x3"));
    EXPECT_THAT(tradeMail(LocalizedString("MailText26"), 3), HasSubstr("Ace x3"));
    EXPECT_EQ(tradeMail("%s", 4), "");
    EXPECT_EQ(tradeMail("%d %s %n %s", 2), "%d %s %n %s");
    EXPECT_EQ(tradeMail(std::string(510, 'x') + "é", 2), std::string(510, 'x'));

    std::array numbers{-1, 0, 0, 0, 0, 0};
    SourceCtrl::getModuleTradeAttribute("1,0,2005,3,1,500,7,8", numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 0, 2005, 3, 1, 500));
    SourceCtrl::getModuleTradeAttribute(",9,", numbers);
    EXPECT_THAT(numbers, ElementsAre(0, 9, 2005, 3, 1, 500));
}

TEST_F(DataTextsTest, EveryNamedValueHasAText) {
    using S = SourceCtrl;
    for (const auto& [name, first, last] : {std::tuple{&S::getModuleDamageTypeStr, 11, 14},
                                            {&S::getModuleDamageTypeStr2, 11, 14},
                                            {&S::getArmorType, 1, 5},
                                            {&S::getArmorType2, 1, 5},
                                            {&S::getJobName, 0, 4},
                                            {&S::getCorpsLevlupType, 0, 3},
                                            {&S::getAttackRange, 0, 1},
                                            {&S::getAttackTarget, 0, 6}}) {
        for (int value = -1; value < 16; ++value) EXPECT_EQ(name(value).empty(), value < first || value > last);
        EXPECT_EQ(name(INT_MIN), "");
    }
    for (int type = 0; type <= 30; ++type) {
        EXPECT_EQ(S::getModuleEmailTitle(type, -1) == "System message",
                  type == 0 || (type > 17 && type < 28) || type == 30);
    }
    EXPECT_EQ(S::getModuleEmailTitle(28, 1), "Battle report (Victory)");
    EXPECT_EQ(S::getModuleEmailTitle(28, -1), "Battle report (Defeat)");
}

}  // namespace
