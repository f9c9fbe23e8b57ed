/*
 * Exercises file lookup, property list reading and loose text parsing. The tests write small files
 * into temporary folders that last as long as the test, point a local finder or the plist reader
 * at them, and compare what comes back. Bad input is expected to give a null or empty value, with
 * a logged error in the plist case, and not a failure.
 */
#include "engine/core/Files.h"

#include "engine/core/Parse.h"
#include "engine/core/Value.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

TEST(FilesTest, SearchPathsComeInOrderBeforeTheRootAndResolvingIsStable) {
    const TempFolder root, outside;
    root.write("a", "root");
    root.write("b", "root");
    root.write("sub/b", "sub");
    root.write("sub/c", "sub");
    outside.write("c", "outside");
    Files finder;
    finder.setAssetRoot(root.path());
    finder.setSearchPaths({outside.path(), "sub"});
    EXPECT_EQ(finder.read("a"), "root");
    // "b" lies in both the root and "sub", and the search path wins. "c" lies in both search
    // paths, and the one listed first wins. A relative search path such as "sub" is taken from the
    // root.
    EXPECT_EQ(finder.read("b"), "sub");
    EXPECT_EQ(finder.read("c"), "outside");
    // A folder of that name exists, but only a file can be read.
    EXPECT_EQ(finder.read("sub"), std::nullopt);
    // An already resolved path must pass through unchanged, and so must a name that matches no
    // file.
    for (const char* name : {"b", "absent"}) EXPECT_EQ(finder.fullPath(finder.fullPath(name)), finder.fullPath(name));
}

TEST(PropertyListTest, ValuesConvertLooselyAndBadFilesAreLogged) {
    const TempFolder folder;
    const Value list = readPropertyList(folder.write("good",
                                                     "\xEF\xBB\xBF"
                                                     R"(<?xml version="1.0"?>
        <!DOCTYPE plist PUBLIC "a" "b"><plist><dict><key>group</key><real>2.9</real>
        <key>flags</key><array><true/><string>false</string></array></dict></plist>)"));
    // The fraction is dropped, not rounded: 2.9 gives 2.
    EXPECT_EQ(list["group"].toInt(), 2);
    EXPECT_EQ(list["group"].toFloat(), 2.9f);
    EXPECT_TRUE(list["flags"].items().at(0).toBool());
    EXPECT_FALSE(list["flags"].items().at(1).toBool());
    EXPECT_TRUE(list["absent"]["deeper"].isNull());

    LogCapture log;
    // In turn: no content, a key without a value, and an array that is never closed.
    for (const char* text : {"", "<plist><dict><key>a</key></dict></plist>", "<plist><array><true/>"}) {
        EXPECT_TRUE(readPropertyList(folder.write("bad", text)).isNull());
        EXPECT_THAT(log.takeErrors(), testing::HasSubstr("is damaged")) << text;
    }
}

TEST(ParseTest, NumbersAndShapesAreReadLeniently) {
    EXPECT_EQ(parseInt(" +12px"), 12);
    // Out of range values stop at the nearest limit and do not wrap round.
    EXPECT_EQ(parseInt("-99999999999"), INT32_MIN);
    EXPECT_EQ(parseFloat("nan"), 0);
    EXPECT_EQ(parseRect("{{1, 2}, {3.5,4}}"), Rect(1, 2, 3.5, 4));
    // A shape that breaks off gives the empty rectangle, even when some numbers were already read.
    for (const char* text : {"", "{", "{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}"})
        EXPECT_EQ(parseRect(text), Rect()) << text;
}

}  // namespace
}  // namespace engine
