#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/PackFile.h"
#include "SourceCtrl/Table.h"

/// The registry of static data: the pack file and the tables in it. A look-up never fails, copies or
/// allocates; a miss gives an empty row or text, and what it gives lasts as long as the registry.
/// Any thread may look up; the composed texts at the end are for the main thread.
///
///     const int cost = tables().FindPropertyMap(Table::Building, kind, level).integer("CostMetal");
class SourceCtrl {
public:
    static constexpr std::string_view kPackName = "PackFile.pak";

    /// The game's registry, which the first call loads.
    static SourceCtrl& shareSourceCtrl() {
        SourceCtrl* registry = shared_.load(std::memory_order_acquire);
        return registry ? *registry : loadShared();
    }
    /// Destroys it, and with it every row that was handed out. The next use loads it anew.
    static void releaseSourceCtrl();

    /// Loads a registry from a pack, given by its asset name or an absolute path.
    explicit SourceCtrl(std::string_view packName = kPackName);
    explicit SourceCtrl(PackFile pack);

    /// The paths in the pack of all tables.
    static std::vector<std::string> tablePaths();

    const PackFile& pack() const { return pack_; }
    /// A file of the pack, such as "xml/base/Ectype.xml"; the empty text when it has none.
    const std::string& getCachePackFile(std::string_view path) const { return pack_.entry(path); }

    const PropertyMap& FindPropertyMap(Table table, int key) const { return reader(table).FindPropertyMap(key); }
    const PropertyMap& FindPropertyMap(Table table, int key, int secondKey) const {
        return reader(table).FindPropertyMap(key, secondKey);
    }
    /// The sub-row with that key under any row. In the item table, all cards of a family share one.
    const PropertyMap& FindPropertyMapBySecond(Table table, int secondKey) const {
        return reader(table).FindPropertyMapBySecond(folded(table, secondKey));
    }
    /// The row above that sub-row.
    const PropertyMap& FindFirstPropertyMapBySecond(Table table, int secondKey) const {
        return reader(table).FindFirstPropertyMapBySecond(folded(table, secondKey));
    }

    const std::string& FindAttribute(Table table, int key, std::string_view name) const {
        return reader(table).FindAttribute(key, name);
    }
    const std::string& FindAttribute(Table table, int key, int secondKey, std::string_view name) const {
        return reader(table).FindAttribute(key, key == kCardRow ? folded(table, secondKey) : secondKey, name);
    }
    const std::string& FindAttributeBySecond(Table table, int secondKey, std::string_view name) const {
        return FindPropertyMapBySecond(table, secondKey).text(name);
    }
    const std::string& FindFirstAttributeBySecond(Table table, int secondKey, std::string_view name) const {
        return FindFirstPropertyMapBySecond(table, secondKey).text(name);
    }

    int GetChildCount(Table table) const { return reader(table).GetChildCount(); }
    int GetChildCount(Table table, int key) const { return reader(table).GetChildCount(key); }

    const RowIndex& GetAllFirstProperty(Table table) const { return reader(table).GetAllFirstProperty(); }
    const SubRowIndex& GetAllSecondProperty(Table table) const { return reader(table).GetAllSecondProperty(); }
    const RowIndex& GetAllSecondProperty(Table table, int key) const { return reader(table).GetAllSecondProperty(key); }

    const PropertyMap& findTechAttributeMap(Table table, int group) const { return FindPropertyMap(table, group); }
    const PropertyMap& findTechAttributeMap(Table table, int group, int level) const {
        return FindPropertyMap(table, group, level);
    }
    /// The row of a battle stage, from whichever table holds it.
    const PropertyMap& getInstancePropertyMap(int instanceId) const;

    /// A card has one id for each star level.
    static constexpr int kCardStars = 9;

    /// A run of items of one kind, one for each level from 1.
    struct LevelSeries {
        int first, last;
        constexpr bool holds(int itemId) const { return itemId >= first && itemId <= last; }
        constexpr int levelOf(int itemId) const { return itemId - first + 1; }
    };
    static constexpr LevelSeries kMissionChests{1500, 1529}, kTrialChests{1540, 1549};

    static constexpr bool isCard(int itemId) {
        return (itemId >= 0 && itemId <= 512) || (itemId >= 2007 && itemId <= 2330);
    }
    /// The stars on an item's icon; 0 or less for none.
    static int getStarLevel(int itemId);

    /// Names for the player; the empty text for an unknown value. A "2" marks the second wording.
    static std::string getModuleDamageTypeStr(int type);
    static std::string getModuleDamageTypeStr2(int type);
    static std::string getArmorType(int type);
    static std::string getArmorType2(int type);
    static std::string getJobName(int job);
    static std::string getCorpsLevlupType(int type);
    static std::string getAttackRange(int range);
    static std::string getAttackTarget(int target);

    static std::string getModuleEmailTitle(int mailType, int flag);
    /// Reads a trade mail's list of numbers. Those that the text lacks stay as they are.
    static void getModuleTradeAttribute(std::string_view text, std::array<int, 6>& numbers);
    std::string GetSystemEmailTradeContent(std::string_view format, int goodsKind, int layout, int itemFlagA,
                                           int itemFlagB, int goodsId, int count, int sellerFlag, int price) const;
    /// An item's description, as rich text.
    std::string getItemInfo(int itemId) const;

private:
    /// The first key of the cards in the item table.
    static constexpr int kCardRow = 1;

    static int folded(Table table, int key) {
        return table == Table::Props && isCard(key) ? key - key % kCardStars : key;
    }

    const BaseXMLReader& reader(Table table) const {
        const auto slot = static_cast<unsigned>(table);
        return *readers_[slot < kTableSlots ? slot : kTableSlots];
    }

    [[gnu::cold]] static SourceCtrl& loadShared();
    static PackFile CachePackFile(std::string_view packName);
    void initSource();

    /// Not destroyed at exit, when another thread may still be reading it.
    static std::atomic<SourceCtrl*> shared_;

    PackFile pack_;
    /// A slot without a table holds an empty reader, and the extra one answers for all that lie beyond.
    std::array<std::unique_ptr<BaseXMLReader>, kTableSlots + 1> readers_;
};

inline const SourceCtrl& tables() { return SourceCtrl::shareSourceCtrl(); }
