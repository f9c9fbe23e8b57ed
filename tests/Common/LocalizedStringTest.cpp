/*
 * Checks the strings file parser on its own, then the lookup with its defaults and error reports,
 * and finally the date texts built on such strings. The loaded strings outlive a single test, so
 * the fixture swaps the file, forces a reload and empties the store again at the end.
 */
#include "Common/LocalizedString.h"

#include <gmock/gmock.h>

#include "Common/QylUtils.h"
#include "tests/support/game/GameTest.h"

using testing::HasSubstr;

namespace {

class LocalizedStringTest : public GameTest {
protected:
    void useStrings(std::string_view file) {
        overrideAsset("Localized_zh", file);
        // The key is of no interest; the last argument makes the lookup read the file again.
        LocalizedString("any", "", true);
    }

    void TearDown() override {
        useStrings("");  // so that the next test reads its own
        GameTest::TearDown();
    }
};

TEST(StringsFileTest, ReadsEntriesAndSkipsTheRest) {
    // Entries are read line by line, so a comment marker affects only the line it stands on. A
    // written \n becomes a line break, and of two equal keys the first one wins.
    const std::pair<const char*, engine::StringMap<std::string>> cases[] = {
        {"\"a\" = \"1\";\n\"b\"=\"2\";\n\t\"c\" \t= \"3\"; ", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"key=value;", {{"ke", "value"}}},
        {R"("a" = "x\ny\n\n";)", {{"a", "x\ny\n\n"}}},
        {R"("a" = " http://host/?x=1 ";)", {{"a", " http://host/?x=1 "}}},
        {"// \"a\" = \"1\";\n/* \"b\" = \"2\"; */\nprose\n\n=\n", {}},
        {"/*\n\"a\" = \"1\";\n\"b\" = \"2\"; */", {{"a", "1"}}},
        {"\"a\" = \"first\";\n\"a\" = \"second\";", {{"a", "first"}}},
        {"\"a\" = \"x\";;\n\"b\" = \"y;\";\n\"c\" = \"\";\n\"d\" =", {{"a", "x"}, {"b", "y;"}, {"c", ""}, {"d", ""}}},
        {R"("a" = "say \"x\"";)", {{"a", R"(say \"x\)"}}},
        {"\"a\" = \"x\";\r\n", {{"a", "x\";\r"}}},
    };
    for (const auto& [file, entries] : cases) EXPECT_EQ(parseStringsFile(file), entries) << file;
}

TEST_F(LocalizedStringTest, AnUnknownKeyGivesTheDefaultOrIsReported) {
    useStrings("\"Hello\" = \"Hi\";\n\"Blank\" = \"\";\n\"\" = \"nameless\";");
    EXPECT_EQ(LocalizedString("Hello"), "Hi");
    // An entry with an empty value counts as found, so the default is not used.
    EXPECT_EQ(LocalizedString("Blank", "default"), "");
    EXPECT_EQ(LocalizedString("Other", "default"), "default");
    EXPECT_EQ(LocalizedString("", "default"), "default");
    EXPECT_EQ(log.takeErrors(), "");
    EXPECT_EQ(LocalizedString("Other"), "Other");
    EXPECT_THAT(log.takeErrors(), HasSubstr("Other"));
}

TEST_F(LocalizedStringTest, TheFileIsReadAgainOnlyWhileEmptyOrOnRequest) {
    useStrings("");
    overrideAsset("Localized_zh", R"("Key" = "old";)");
    EXPECT_EQ(LocalizedString("Key"), "old");
    overrideAsset("Localized_zh", R"("Key" = "new";)");
    EXPECT_EQ(LocalizedString("Key"), "old");
    EXPECT_EQ(LocalizedString("Key", "", true), "new");
}

TEST_F(LocalizedStringTest, ADateSurvivesAnyFormat) {
    std::tm date{};
    strptime("2026-03-07 09:05", "%Y-%m-%d %H:%M", &date);
    // Lets mktime work out daylight saving itself; the zero from the initializer would claim
    // standard time and could shift the hour.
    date.tm_isdst = -1;
    const int64_t time = std::mktime(&date);

    useStrings(R"("TimeText1" = "%d/%d %02d:%02d";)");
    EXPECT_EQ(QylUtils::getTimeStr(time), "3/7 09:05");
    EXPECT_EQ(QylUtils::getEnglishTime(time), "Mar 7, 09:05");
    EXPECT_EQ(QylUtils::getFormatTime(time, "%Y-%m-%d"), "2026-03-07");
    EXPECT_EQ(QylUtils::getFormatTime(time, std::string(100, 'x')), "");
    // The year would not fit in a tm, so both functions give empty text; joining them checks the
    // two at once.
    EXPECT_EQ(QylUtils::getTimeStr(INT64_MAX) + QylUtils::getEnglishTime(INT64_MAX), "");
    useStrings(R"("TimeText1" = "%s %n %d %d %d %s";)");
    // The values are 3, 7, 9 and 5. The first %s uses up the 3 but stays as written, %n uses
    // nothing, the three %d take 7, 9 and 5, and the last %s finds no value.
    EXPECT_EQ(QylUtils::getTimeStr(time), "%s %n 7 9 5 %s");
}

}  // namespace
