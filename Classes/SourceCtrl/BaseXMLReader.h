#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "SourceCtrl/PropertyMap.h"

class PackFile;

/// A row of a table with its sub-rows, in document order.
struct XMLData {
    PropertyMap attributes;
    std::vector<PropertyMap> sons;
};

/// One table: rows found by a first key, and their sub-rows by a second. It is parsed, indexed, and
/// from then on only read, which any thread may do. No look-up fails, copies or allocates.
class BaseXMLReader {
public:
    /// In place of a key's name: the key is the position of the row or sub-row.
    static constexpr std::string_view kByPosition = "";

    BaseXMLReader() = default;
    BaseXMLReader(const BaseXMLReader&) = delete;  // the indexes point into the rows
    virtual ~BaseXMLReader() = default;

    /// With `nameAsId`, a sub-row's element name becomes its "ID". A file that is missing or does
    /// not parse is reported, gives no rows, and false.
    virtual bool initXmlParse(const PackFile& pack, std::string_view path, bool nameAsId = false);

    /// Indexes the rows; of two with one key the later wins.
    void initMap(std::string_view firstKey);
    void initMapPub(std::string_view firstKey) { initMap(firstKey); }
    /// Indexes the sub-rows too; those of rows with one key merge.
    void initMapWithLevl(std::string_view firstKey, std::string_view secondKey);
    /// Likewise, by each sub-row's "ID", which loses its first `cut` characters.
    void initMapWithLevl(std::string_view firstKey, size_t cut);
    /// Indexes only the first row with the wanted key, and its sub-rows.
    void initMapLevel(std::string_view firstKey, int wanted, std::string_view secondKey);
    /// Likewise, by the packedKey() of two attributes.
    void initMapLevel(std::string_view firstKey, int wanted, std::string_view highKey, std::string_view lowKey);

    static constexpr int packedKey(int high, int low) {
        return static_cast<int>(int64_t{static_cast<int16_t>(high)} * 65536 + static_cast<int16_t>(low));
    }

    const PropertyMap& FindPropertyMap(int key) const {
        const auto found = byFirst_.find(key);
        return found == byFirst_.end() ? NULL_MAP : *found->second;
    }
    const PropertyMap& FindPropertyMap(int key, int secondKey) const {
        const auto found = byBoth_.find(bothKeys(key, secondKey));
        return found == byBoth_.end() ? NULL_MAP : *found->second;
    }
    /// The sub-row with that key; of several, the one under the smallest first key.
    const PropertyMap& FindPropertyMapBySecond(int secondKey) const {
        const auto found = bySecond_.find(secondKey);
        return found == bySecond_.end() ? NULL_MAP : *found->second.subRow;
    }
    /// The row above that sub-row.
    const PropertyMap& FindFirstPropertyMapBySecond(int secondKey) const {
        const auto found = bySecond_.find(secondKey);
        return found == bySecond_.end() ? NULL_MAP : *found->second.row;
    }

    const std::string& FindAttribute(int key, std::string_view name) const { return FindPropertyMap(key).text(name); }
    const std::string& FindAttribute(int key, int secondKey, std::string_view name) const {
        return FindPropertyMap(key, secondKey).text(name);
    }
    const std::string& FindAttributeBySecond(int secondKey, std::string_view name) const {
        return FindPropertyMapBySecond(secondKey).text(name);
    }
    const std::string& FindFirstAttributeBySecond(int secondKey, std::string_view name) const {
        return FindFirstPropertyMapBySecond(secondKey).text(name);
    }

    int GetChildCount() const { return static_cast<int>(rows_.size()); }
    int GetChildCount(int key) const { return static_cast<int>(GetAllSecondProperty(key).size()); }

    const RowIndex& GetAllFirstProperty() const { return firstIndex_; }
    const SubRowIndex& GetAllSecondProperty() const { return secondIndex_; }
    const RowIndex& GetAllSecondProperty(int key) const;

    static bool HasProps(const PropertyMap& row, std::string_view name) { return row.has(name); }
    static std::string_view GetProps(const PropertyMap& row, std::string_view name, std::string_view fallback = {}) {
        return row.has(name) ? row.text(name) : fallback;
    }

private:
    /// Gives the key of a row or sub-row that stands at a position.
    using KeyRule = std::function<int(const PropertyMap&, int position)>;

    struct OwnedRow {
        const PropertyMap* row;
        const PropertyMap* subRow;
    };

    static uint64_t bothKeys(uint32_t key, uint32_t secondKey) { return uint64_t{key} << 32 | secondKey; }
    static KeyRule keyNamed(std::string_view name);

    void indexRows(std::string_view firstKey, const KeyRule& secondKey);
    void indexWantedRow(std::string_view firstKey, int wanted, const KeyRule& secondKey);
    void indexRow(int key, const XMLData& row, const KeyRule& secondKey);
    void hashIndexes();

    std::vector<XMLData> rows_;
    RowIndex firstIndex_;
    SubRowIndex secondIndex_;
    std::unordered_map<int, const PropertyMap*> byFirst_;
    std::unordered_map<uint64_t, const PropertyMap*> byBoth_;
    std::unordered_map<int, OwnedRow> bySecond_;
};

/// The commander table, which indexes itself: the sub-rows of rows 0 to 3 by position, and those of
/// rows 5 and 6 by packedKey(type, star).
class CommanderXMLReader : public BaseXMLReader {
public:
    bool initXmlParse(const PackFile& pack, std::string_view path, bool nameAsId = false) override;
};
