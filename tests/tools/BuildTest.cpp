/*
 * Runs the pack, string and loose file builders over a small source tree and compares the outputs
 * byte for byte, or the errors word for word. A test writes sources with source(), calls run() and
 * reads with output(). The folders last for the whole test, so later runs show what is rebuilt,
 * kept, removed or refused.
 */
#include "asset-builder/Build.h"

#include <gmock/gmock.h>

#include "asset-builder/LooseFiles.h"
#include "asset-builder/Pack.h"
#include "asset-builder/Strings.h"
#include "tests/support/TempFolder.h"

namespace assets {
namespace {

using namespace std::literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class AssetBuild : public testing::Test {
protected:
    Build::Folders folders() const { return {folder.path("in"), folder.path("out"), folder.path("cache")}; }
    void source(const std::string& name, std::string_view bytes) { folder.write("in/" + name, bytes); }
    std::string output(const std::string& name) const { return readFile(folder.path("out/" + name)); }

    /// Gives the errors, with the sources' folder left out.
    std::string run() {
        try {
            // A new Build each time, so only the files on disk carry anything over from an earlier
            // run. finish() comes after all the builders, when the outputs of this run are known.
            Build build(folders());
            buildPack(build);
            buildStrings(build);
            buildLooseFiles(build);
            build.finish();
            return "";
        } catch (const Error& error) {
            std::string text = error.what();
            const auto prefix = folder.path("in/");
            // One message can name several sources, so every occurrence goes. Each erasure
            // shortens the text, which ends the loop.
            for (size_t at; (at = text.find(prefix)) != text.npos;) text.erase(at, prefix.size());
            return text;
        }
    }

    TempFolder folder;
};

TEST_F(AssetBuild, PacksTablesAndLayoutsWithoutTheirAreas) {
    source("tables/home/T.xml", R"(<T t:key="a" t:subkey="b"/>)");
    source("layouts/mail/sub/L.xml", "<L x='${1+1}'/>");
    ASSERT_EQ(run(), "");
    // Two entries, each a path and its data behind four-byte lengths. The first path has 23
    // characters and a zero byte, hence 0x18; its data is 39 bytes of declaration and 11 of
    // element, hence 0x32. The s suffix keeps the zero bytes in the literals. The areas "mail" and
    // "home" are gone from the paths, but the deeper "sub" stays.
    EXPECT_EQ(output("PackFile.pak"), "\2\0\0\0"s +  //
                                          "\x18\0\0\0xml/UI/Dialog/sub/L.xml\0\x32\0\0\0"s + kDeclaration +
                                          "<L x=\"2\"/>\n" +  //
                                          "\x0f\0\0\0xml/base/T.xml\0\x2c\0\0\0"s + kDeclaration + "<T/>\n");

    source("tables/fleet/T.xml", "<T/>");
    // Without their areas both tables have the same path.
    EXPECT_EQ(run(), "tables/home/T.xml: error: \"xml/base/T.xml\" is also made by tables/fleet/T.xml");
}

TEST_F(AssetBuild, ChecksTheKeysThatATableDeclares) {
    // A subkey must be unique only within its row, and a row can replace it or switch it off with
    // an empty one. Several names form one combined key. Numbers are compared by value, so "01"
    // repeats "1", and name() takes the element's name as the key.
    for (const auto& [rows, error] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<R a='1'><S b='1'/></R><R a='2'><S b='1'/></R>", ""},
             {"<R a='1' t:subkey='b c'><S b='1' c='1'/><S b='1' c='2'/></R><R a='2' t:subkey=''><S/><S/></R>", ""},
             {"<R a='1'/>\n<R a='01'/>", "2: error: duplicate key a=\"1\", first at tables/x/T.xml:1"},
             {"<R a='1'><S b='3'/>\n<S b='3'/></R>", "2: error: duplicate key b=\"3\", first at tables/x/T.xml:1"},
             {"<R a='1' t:subkey='name()'><S1/><S2/>\n<S1/></R>",
              "2: error: duplicate key name()=\"S1\", first at tables/x/T.xml:1"},
             {"\n<R/>", "2: error: <R> needs the attribute \"a\""},
             {"\n<R a='1' t:key='b'/>", "2: error: \"t:key\" means nothing here"},
         }) {
        source("tables/x/T.xml", "<T t:key='a' t:subkey='b'>" + rows + "</T>");
        EXPECT_EQ(run(), error.empty() ? "" : "tables/x/T.xml:" + error);
    }
}

TEST_F(AssetBuild, MergesStringsUnderBothNames) {
    // The value runs to the closing quote and semicolon at the end of the line, so quotes and "//"
    // inside it are kept. The output is sorted by key across the files.
    source("strings/a.strings", "// a /* comment\n\n\"z\"=\"a = \"b\" http://c\\n;\";\n");
    source("strings/b.strings", "  \"empty\" = \"\";");
    ASSERT_EQ(run(), "");
    EXPECT_EQ(output("Localized_en"), "\"empty\" = \"\";\n\"z\" = \"a = \"b\" http://c\\n;\";\n");
    EXPECT_EQ(output("Localized_zh"), output("Localized_en"));
}

TEST_F(AssetBuild, RefusesStringsThatTheGameWouldMisread) {
    source("strings/a.strings", R"("taken" = "1";)");
    for (const std::string line :
         {R"("taken" = "2";)", R"("k" = "a /* b";)", R"("k" = "*/";)", "\"k\" = \"v\";\r", R"("k" = "say "hi"";)",
          R"("k" = ""hi" you";)", R"("k" = "a\tb";)", R"("k" = "v")", R"("k" = "v"; // why)", R"("a=b" = "v";)",
          R"(k = "v";)", R"("" = "v";)", R"("k" = "v"; "l" = "w";)", "\"k\" = \"\xff\";"}) {
        source("strings/b.strings", "\n" + line);
        EXPECT_THAT(run(), testing::StartsWith("strings/b.strings:2: error: ")) << line;
    }
}

TEST_F(AssetBuild, FollowsItsSourcesFromRunToRun) {
    source("shared/s.xml", "<s><t:set name='v' value='1'/></s>");
    source("maps/m.tmx", "<map w='${v}'/>");
    source("particles/p.plist", "<plist/>");
    source("files/deep/tips_en", "${as it is}");
    ASSERT_EQ(run(), "");
    // A file ending in _en is also written as _zh, and files are copied without expanding
    // "${...}".
    EXPECT_EQ(output("deep/tips_zh"), "${as it is}");
    EXPECT_EQ(output("fonts/Bank Gothic Light BT.ttf"), readFile(ORVANTA_FONT_BOLD));
    const auto longAgo = fs::file_time_type::clock::now() - 24h;
    // Sets the output's time back a day, so that a needless rewrite in the second run would show.
    fs::last_write_time(folder.path("out/particle/p.plist"), longAgo);

    source("shared/s.xml", "<s><t:set name='v' value='2'/></s>");
    fs::remove(folder.path("in/files/deep/tips_en"));
    ASSERT_EQ(run(), "");
    // The map's source is unchanged; only the shared variable it uses is new.
    EXPECT_EQ(output("Map/m.tmx"), kDeclaration + "<map w=\"2\"/>\n");
    // With their source gone, both language copies and the emptied folder must go.
    EXPECT_FALSE(fs::exists(folder.path("out/deep")));
    EXPECT_LT(fs::last_write_time(folder.path("out/particle/p.plist")), longAgo + 1h);

    source("files/Map/m.tmx", "");
    EXPECT_EQ(run(), "files/Map/m.tmx: error: \"Map/m.tmx\" is also made by maps/m.tmx");
}

TEST_F(AssetBuild, ReportsEveryBrokenSource) {
    // Both files are malformed, and the first must not keep the second from being reported.
    source("layouts/x/A.xml", "<a>");
    source("layouts/x/B.xml", "<b>&</b>");
    EXPECT_THAT(run(), testing::AllOf(HasSubstr("A.xml:1: error"), HasSubstr("B.xml:1: error")));
}

TEST_F(AssetBuild, TheCacheOutlivesARun) {
    EXPECT_EQ(Build(folders()).cached("key", [] { return "first"; }), "first");
    // The first Build is gone by now, so "first" can only come from the cache folder. The key
    // alone decides; the new function's result is not used.
    EXPECT_EQ(Build(folders()).cached("key", [] { return "second"; }), "first");
    EXPECT_EQ(Build(folders()).cached("other", [] { return "third"; }), "third");
}

TEST_F(AssetBuild, AnOutputStaysInsideItsFolder) {
    // From "out" this path leads to the test's own folder, where the next check looks for it.
    EXPECT_THROW(Build(folders()).output("../escaped", "", {}), Error);
    EXPECT_FALSE(fs::exists(folder.path("escaped")));
}

}  // namespace
}  // namespace assets
