/*
 * Runs the art builder on small SVG sources in a temporary folder and checks the pixels and
 * property lists that it writes. A test writes its sources with art() and shared(), calls run(),
 * and only then reads results through image(), list() and frame(). Sources, outputs and cache
 * share one TempFolder, so a second run() in the same test meets what the first one left.
 */
#include "asset-builder/Art.h"

#include <gmock/gmock.h>

#include "asset-builder/ArtBitmap.h"
#include "engine/core/Parse.h"
#include "engine/core/Value.h"
#include "tests/support/TempFolder.h"

namespace assets {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Alpha stands in the top byte, then red, green and blue, the form in which Bitmap::at() gives a
// pixel.
constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

// Always square. The extra attributes in more can override the sheet or send the picture to a
// folder as a file of its own.
std::string picture(const std::string& name, const std::string& content, int side = 40, const std::string& more = "") {
    const std::string size = std::to_string(side);
    return "<picture name='" + name + "' width='" + size + "' height='" + size + "' " + more + ">" + content +
           "</picture>";
}

std::string flood(const std::string& paint) { return "<rect width='100%' height='100%' fill='" + paint + "'/>"; }

// With a single stop, SVG paints the plain colour, so tests can compare exact pixels.
std::string gradient(const std::string& id, const std::string& colour) {
    return "<linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient>";
}

class ArtBuild : public testing::Test {
protected:
    // Every call writes the same a.svg, so a later one replaces the earlier content. UI is the
    // sheet for pictures that name neither a sheet nor a folder.
    void art(const std::string& content) { folder.write("in/art/a.svg", "<art sheet='UI'>" + content + "</art>"); }
    void shared(const std::string& defs) { folder.write("in/shared/s.xml", "<s><defs>" + defs + "</defs></s>"); }
    Bitmap image(const std::string& name) const { return Bitmap::fromPng(readFile(folder.path("out/" + name))); }
    engine::Value list(const std::string& name) const {
        return engine::parsePropertyList(readFile(folder.path("out/" + name))).value();
    }

    /// Gives the errors.
    std::string run() try {
        Build build({folder.path("in"), folder.path("out"), folder.path("cache")});
        buildArt(build);
        return "";
    } catch (const Error& error) {
        return error.what();
    }

    // Finds the picture's place in the UI sheet only; the list writes the rectangle as text. The
    // name needs its ".png".
    Box frame(const std::string& name) const {
        const engine::Rect rect = engine::parseRect(list("UI.plist")["frames"][name]["rect"].text());
        return {int(rect.minX()), int(rect.minY()), int(rect.size.width), int(rect.size.height)};
    }

    TempFolder folder;
};

TEST_F(ArtBuild, TrimsAPictureAndSaysWhereItLay) {
    art(picture("corner", "<rect x='4' y='2' width='9' height='6' fill='red'/>") + picture("blank", ""));
    ASSERT_EQ(run(), "");
    const engine::Value corner = list("UI.plist")["frames"]["corner.png"];
    EXPECT_EQ(corner["size"].text(), "{40,40}");
    // From the picture's centre to that of the drawn part, with y upwards. The rectangle's centre
    // is (8.5, 5) and the picture's (20, 20), which gives 8.5 - 20 = -11.5 and 20 - 5 = 15.
    EXPECT_EQ(corner["offset"].text(), "{-11.5,15}");
    const Box box = frame("corner.png");
    // The 9 by 6 rectangle keeps a border of one clear pixel on each side, hence 11 by 8, with the
    // first red pixel at (1, 1).
    EXPECT_EQ(std::pair(box.width, box.height), std::pair(11, 8));
    EXPECT_EQ(image("UI.png").at(box.x, box.y), 0u);
    EXPECT_EQ(image("UI.png").at(box.x + 1, box.y + 1), kRed);
    // An empty picture still gets a frame, one pixel wide.
    EXPECT_EQ(frame("blank.png").width, 1);
}

TEST_F(ArtBuild, NeighboursNeverTouchInTheSmallestSheet) {
    // The colours alternate, so a neighbour's pixel would show. The quotes in the expression are
    // written as &apos; because the fill attribute itself stands in single quotes.
    art("<t:for name='n' from='0' to='7'>" +
        picture("p${n}", flood("${n % 2 ? &apos;blue&apos; : &apos;red&apos;}"), 28) + "</t:for>");
    ASSERT_EQ(run(), "");
    const Bitmap sheet = image("UI.png");
    // Eight cells of 32 fill 128 by 64 exactly: 28 pixels of picture and 4 of margin each way.
    EXPECT_EQ(std::pair(sheet.width, sheet.height), std::pair(128, 64));
    for (int n = 0; n < 8; ++n) {
        const Box box = frame("p" + std::to_string(n) + ".png");
        // Starts one pixel before the frame and ends one after it. The picture's own colour must
        // go on there, so that sampling at the edge mixes in nothing foreign.
        for (int y = box.y - 1; y <= box.y + box.height; ++y)
            for (int x = box.x - 1; x <= box.x + box.width; ++x) ASSERT_EQ(sheet.at(x, y), n % 2 ? kBlue : kRed);
    }
}

TEST_F(ArtBuild, ASheetEndsWhereItsLastPictureDoes) {
    art(picture("strip", "<rect width='28' height='6' fill='red'/>", 28) + picture("dot", flood("blue"), 4));
    ASSERT_EQ(run(), "");
    const Box strip = frame("strip.png"), dot = frame("dot.png");
    const Bitmap sheet = image("UI.png");
    // Takes the farther edge of the two, as the test does not care how they are arranged. Two
    // pixels of margin follow the last one.
    EXPECT_EQ(std::max(strip.x + strip.width, dot.x + dot.width) + 2, sheet.width);
    EXPECT_EQ(std::max(strip.y + strip.height, dot.y + dot.height) + 2, sheet.height);
}

TEST_F(ArtBuild, WritesLooseImagesWholeAndEverySheet) {
    art(picture("big", "", 50, "folder='building' preload='true'") + picture("top", flood("red"), 8, "folder=''"));
    ASSERT_EQ(run(), "");
    // A loose image keeps its full 50 pixels although nothing is drawn in it; in a sheet it would
    // be trimmed.
    EXPECT_EQ(image("building/big.png").width, 50);
    EXPECT_EQ(image("top.png").at(7, 7), kRed);
    const engine::Value preloaded = list("cacheImage.plist");
    ASSERT_EQ(preloaded.items().size(), 1u);
    // The preload list gives the file name without its folder.
    EXPECT_EQ(preloaded.items()[0].text(), "big.png");
    // Neither picture went into a sheet, yet each sheet must have its list and an image that can
    // be loaded.
    for (const std::string sheet : {"UI", "UI2", "UI3", "UI4", "loading"})
        EXPECT_GT(image(list(sheet + ".plist")["texture"].text()).width, 0);
}

TEST_F(ArtBuild, PlacesIconsAndLettering) {
    const auto loose = [](const std::string& name, const std::string& content) {
        return picture(name, content, 100, "folder=''");
    };
    // The icon's x and y are its centre, moved by the transform to (40, 60). The lettering's y is
    // its baseline.
    art(loose("icon", "<icon name='stop' x='30' y='60' size='48' fill='red' transform='translate(10 0)'/>") +
        loose("word", "<lettering x='50' y='70' size='30' anchor='middle' fill='blue'>HIH</lettering>"));
    ASSERT_EQ(run(), "");
    const Box icon = image("icon.png").trimmed(), word = image("word.png").trimmed();
    EXPECT_EQ(image("icon.png").at(40, 60), kRed);
    EXPECT_NEAR(icon.x + icon.width / 2.0, 40, 0.5);
    EXPECT_NEAR(icon.y + icon.height / 2.0, 60, 0.5);
    EXPECT_NEAR(icon.width, 26, 2);
    EXPECT_NEAR(word.x + word.width / 2.0, 50, 1);
    // HIH has no parts below the baseline, so the box ends close to y = 70.
    EXPECT_NEAR(word.y + word.height, 71, 1);
}

TEST_F(ArtBuild, ASharedDefinitionRedrawsOnlyWhatUsesIt) {
    // Counts the cached files that hold a PNG signature, so drawings count and other cached
    // results do not.
    const auto cachedImages = [&] {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder.path("cache")))
            count += readFile(entry).find("\x89PNG") != std::string::npos;
        return count;
    };
    // "link" reaches "far" in the shared file through its href, so "user" depends on that file
    // indirectly. "near" is defined in both places, and "other" must take the one in its own file.
    art("<defs><linearGradient id='link' href='#far'/>" + gradient("near", "blue") + "</defs>" +
        picture("user", flood("url(#link)"), 8, "folder=''") + picture("other", flood("url(#near)")));
    shared(gradient("far", "red") + gradient("near", "red"));
    ASSERT_EQ(run(), "");
    EXPECT_EQ(image("user.png").at(4, 4), kRed);
    EXPECT_EQ(image("UI.png").at(9, 9), kBlue) << "the file's own comes first";

    const size_t before = cachedImages();
    shared(gradient("far", "blue"));
    ASSERT_EQ(run(), "");
    EXPECT_EQ(image("user.png").at(4, 4), kBlue);
    // Only "user" is drawn again, and its old drawing stays in the cache, hence one more. "other"
    // never used the shared "near", so the loss of that changes nothing for it.
    EXPECT_EQ(cachedImages(), before + 1);

    art(picture("other", flood("red")));
    ASSERT_EQ(run(), "");
    EXPECT_EQ(image("UI.png").at(9, 9), kRed);
}

TEST_F(ArtBuild, FaultsNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {picture("a", "\n<icon name='no-such' size='9'/>"), "there is no icon \"no-such\""},
        {picture("a", "\n<lettering size='9'>星</lettering>"), "the font has no \"星\""},
        {picture("a", "\n<text>A</text>"), "use <lettering>"},
        {picture("a", "\n" + flood("url(#gone)")), "nothing has the id \"gone\""},
        {picture("a", gradient("g", "red") + "\n" + gradient("g", "blue")), "\"g\" is defined otherwise"},
        {picture("a", "") + "\n" + picture("a", "", 9, "sheet='UI2'"), "\"a.png\" is already drawn"},
        {"\n" + picture("a", "", 9, "sheet='UI9'"), "there is no sheet \"UI9\""},
        {"\n" + picture("a", "", 0), "width must be"},
        {picture("a", flood("red"), 1100) + "\n" + picture("b", flood("red"), 1000), "the sheet \"UI\" overflows"},
    };
    for (const auto& [content, message] : cases) {
        art(content);
        EXPECT_THAT(run(), HasSubstr("art/a.svg:2: error: " + message));
    }
}

}  // namespace
}  // namespace assets
