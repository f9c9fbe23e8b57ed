#include <gtest/gtest.h>

#include <cctype>

#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SScrollView.h"
#include "SourceCtrl/DataTexts.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Strings.h"
#include "engine/scene/Sprite.h"
#include "tests/support/game/LayoutTest.h"

namespace {

using engine::Label;
using engine::Node;

/// Each box that shows an item's description, with the path of the description in its layout.
constexpr std::pair<std::string_view, std::string_view> kBoxes[] = {
    {"SItemInfoBox.xml", "2/3"}, {"SItemUseBox.xml", "2/3"},      {"SMallQuickUseBox.xml", "2/3"},
    {"SMallBuyBox.xml", "7/3"},  {"SMallQuickBuyBox.xml", "7/3"},
};

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

/// The words of each line that the label has laid out, in reading order. Pictures are skipped.
std::vector<std::vector<const Label*>> linesOf(const RichTextLabel& label) {
    std::vector<std::vector<const Label*>> lines;
    for (const Node* page : label.getScrollView()->getContent()->children()) {
        for (const Node* line : page->children()) {
            if (dynamic_cast<const engine::Sprite*>(line)) continue;
            auto& words = lines.emplace_back();
            for (const Node* word : line->children()) {
                if (const auto* text = dynamic_cast<const Label*>(word)) words.push_back(text);
            }
        }
    }
    return lines;
}

std::string joined(const std::vector<const Label*>& words) {
    std::string text;
    for (const Label* word : words) text += word->text();
    return text;
}

/// Each line that ends inside a word, which runs on at the start of the next, as "line N: ...".
std::vector<std::string> cutWords(const RichTextLabel& label) {
    const auto lines = linesOf(label);
    std::vector<std::string> cuts;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].empty() || lines[i + 1].empty()) continue;
        const std::string& end = lines[i].back()->text();
        const std::string& start = lines[i + 1].front()->text();
        if (end.empty() || start.empty() || !isLetter(end.back()) || !isLetter(start.front())) continue;
        cuts.push_back(engine::concat("line ", std::to_string(i + 1), ": \"", joined(lines[i]), "\" | \"",
                                      joined(lines[i + 1]), "\""));
    }
    return cuts;
}

class ItemTextsTest : public LayoutTest {};

TEST_F(ItemTextsTest, NoItemBoxBreaksALineInsideAWord) {
    // A blueprint tells that it is learned, or what has to be learned first: all known, or nothing.
    const auto knowing = [](bool all) {
        return ShipKnowledge{.knowsHull = [all](int) { return all; },
                             .knowsPart = [all](int) { return all; },
                             .designName = [](int) { return std::string(); }};
    };
    const ShipKnowledge states[] = {knowing(false), knowing(true)};

    LayoutManager& layouts = LayoutManager::shareLayoutManager();
    const auto& groups = tables().GetAllSecondProperty(Table::Props);
    ASSERT_FALSE(groups.empty());
    for (const auto& [layout, path] : kBoxes) {
        const engine::Ref<Node> box = layouts.LoadFromFile(engine::concat(kLayoutFolder, layout), kDialogPriority);
        ASSERT_TRUE(box) << layout;
        auto* label = dynamic_cast<RichTextLabel*>(LayoutManager::GetChildByID(path, box));
        ASSERT_TRUE(label) << layout << " has no description at " << path;
        int shown = 0;
        for (const auto& [group, items] : groups) {
            for (const auto& [itemId, item] : items) {
                std::string last;
                for (const ShipKnowledge& ships : states) {
                    std::string text = itemDescription(tables(), itemId, ships);
                    if (text == std::exchange(last, text)) continue;
                    label->setText(text);
                    ++shown;
                    for (const std::string& cut : cutWords(*label)) {
                        ADD_FAILURE() << layout << ", item " << itemId << " (" << item.text("Name")
                                      << ") breaks a word at " << cut;
                    }
                }
            }
        }
        EXPECT_GT(shown, 100) << layout;
        engine::pool::drain();
    }
}

/// The check itself: a long word is cut, and a break or a blank at the end of a line is not a cut.
TEST_F(ItemTextsTest, ACutWordIsFoundAndABreakIsNot) {
    const struct {
        const char* text;
        bool cut;
    } cases[] = {
        {"Extraordinarily transcontinental", true},
        {"Extraordinarily<br/>transcontinental", false},
        {"Extraordinarily&lt;br/&gt;transcontinental", false},
        {"Extraordinarily<br/><font color='#ff0000'>transcontinental</font>", false},
        {"A short line.", false},
    };
    for (const auto& each : cases) {
        const auto label = engine::make<RichTextLabel>(each.text, "DroidSans", 20, engine::Size(200, 100));
        EXPECT_GT(label->getLineAmount(), each.cut ? 1 : 0) << each.text;
        EXPECT_EQ(!cutWords(*label).empty(), each.cut) << each.text;
    }
}

}  // namespace
