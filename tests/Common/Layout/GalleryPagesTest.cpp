/*
 * Checks the gallery pages as a set: together they must contain each element kind that the layout
 * code lists, and each page must stay centred when the window widens. The first test reads the XML
 * alone and gathers element names, the second loads each page at two widths and compares where its
 * texts stand. Window and design size are shared state, so the fixture restores the width after
 * each test.
 */
#include <tinyxml.h>

#include <set>

#include "Common/Layout/ElementKind.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Widgets/ComboBox.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Xml.h"
#include "engine/platform/Window.h"
#include "engine/render/View.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/Sight.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kPages[] = {"Bars",         "Basics", "Buttons", "Dialogs", "DialogsBox",
                                  "DialogsPopup", "Icons",  "Inputs",  "Labels",  "Lists"};

// Walks the whole tree, so nested elements count as well; the set takes care of repeated names.
void collectNames(const TiXmlElement& element, std::set<std::string>& names) {
    names.insert(element.Value());
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        collectNames(*child, names);
    }
}

class GalleryPagesTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        // These are parts that pages include, not pages of their own, so they must be there before
        // a page is loaded.
        for (const char* include : {"BasicsPair", "ListsRow"}) addGalleryLayout(include);
    }
    void TearDown() override {
        setWidth(960);
        GalleryTest::TearDown();
    }

    static void setWidth(float width) {
        window().setSize({width, 640});
        view().setDesignSize({width, 640});
    }

    /// Where each text of the page starts, from the bottom to the top.
    std::vector<std::pair<std::string, Point>> textsOf(std::string_view family, float width) {
        setWidth(width);
        GalleryPage& page = loadGallery(family);
        player.pass(1s);  // what flies in has come to rest
        // As a screen does, which would otherwise show the box's own word for nothing chosen.
        for (ComboBox* box : visibleNodesOf<ComboBox>()) box->setSelectItemByIndex(0);
        player.frames();
        std::vector<std::pair<std::string, Point>> texts;
        const Sight sight;
        for (const Sight::Text& text : sight.texts()) texts.emplace_back(text.text, text.whole.origin);
        // The screens fill some boxes of these pages, so what matters here is where the texts stand.
        for (const std::string& flaw : sight.flaws()) ADD_FAILURE() << "At " << width << " points wide, " << flaw;
        // The page is removed and frames are run before returning, so the next call does not find
        // its texts on the screen.
        page.removeFromParent();
        frames();
        return texts;
    }
};

TEST_F(GalleryPagesTest, TheGalleryHoldsEveryElement) {
    std::set<std::string> names;
    for (const char* family : kPages) {
        addGalleryLayout(family);
        TiXmlDocument document;
        const std::string xml = SourceCtrl::shareSourceCtrl().getCachePackFile(concat(kLayoutFolder, family, ".xml"));
        ASSERT_TRUE(parseXml(xml, document)) << family;
        collectNames(*document.RootElement(), names);
    }
    // Checked by name, apart from the element kinds gathered from the lists below.
    EXPECT_TRUE(names.contains("Action"));
    for (const auto family :
         {basicElements, labelElements, inputElements, buttonElements, listElements, barElements, effectElements}) {
        for (const ElementKind& kind : family()) {
            EXPECT_TRUE(names.contains(std::string(kind.name))) << kind.name;
        }
    }
}

TEST_F(GalleryPagesTest, EveryPageFollowsAWiderWindow) {
    for (const char* family : kPages) {
        SCOPED_TRACE(family);
        const auto narrow = textsOf(family, 960), wide = textsOf(family, 1136);
        // Texts are compared by index, so unequal counts have to end the test before the loop
        // reads past the shorter list.
        ASSERT_EQ(narrow.size(), wide.size()) << testing::PrintToString(narrow) << testing::PrintToString(wide);
        ASSERT_FALSE(narrow.empty());
        for (size_t i = 0; i < narrow.size(); ++i) {
            EXPECT_EQ(wide[i].first, narrow[i].first);
            // The window grows by 1136 - 960 = 176 points, so centred content moves right by half
            // of that, 88, and not up or down.
            EXPECT_EQ(wide[i].second, narrow[i].second + Point(88, 0)) << narrow[i].first;
        }
    }
}

}  // namespace
