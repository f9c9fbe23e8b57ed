/*
 * Loads an XML table and builds its indexes in three stages. initXmlParse() fills rows_, an
 * initMap call then enters rows and sub-rows in firstIndex_ and secondIndex_, and hashIndexes()
 * derives from these the hashes that the look-ups use. Index calls add to what earlier ones
 * entered, and only a new parse starts afresh. The indexes point into the rows, so rows_ must not
 * grow or shrink once they are built.
 */
#include "SourceCtrl/BaseXMLReader.h"

#include "Common/Diagnostics.h"
#include "SourceCtrl/PackFile.h"
#include "engine/core/Xml.h"

namespace {

constexpr std::string_view kId = "ID";

// The element returned belongs to `document`, so the caller must keep that alive while it walks
// the rows.
const TiXmlElement* parsePath(const PackFile& pack, std::string_view path, TiXmlDocument& document) {
    const std::string& text = pack.entry(path);
    if (engine::parseXml(text, document) && document.RootElement()) return document.RootElement();
    reportMissing(AssetKind::Table, path, text.empty() ? "" : "it does not parse");
    return nullptr;
}

PropertyMap traversalAttribute(const TiXmlElement& element) {
    PropertyMap row;
    for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        row.set(attribute->Name(), attribute->Value());
    }
    return row;
}

std::vector<PropertyMap> traversalSons(const TiXmlElement& element, bool nameAsId) {
    std::vector<PropertyMap> sons;
    for (auto* son = element.FirstChildElement(); son; son = son->NextSiblingElement()) {
        sons.push_back(traversalAttribute(*son));
        if (nameAsId) sons.back().set(kId, son->Value());
    }
    return sons;
}

void put(RowIndex& index, int key, const PropertyMap& row) {
    // emplace() leaves an existing entry alone, so the old one has to go first for the later row
    // to win.
    index.erase(key);
    index.emplace(key, row);
}

}  // namespace

bool BaseXMLReader::initXmlParse(const PackFile& pack, std::string_view path, bool nameAsId) {
    // The indexes point into rows_, so they are emptied before the rows are. With firstIndex_
    // empty, hashIndexes() does no more than clear the hashes.
    firstIndex_.clear();
    secondIndex_.clear();
    hashIndexes();
    rows_.clear();

    TiXmlDocument document;
    const TiXmlElement* root = parsePath(pack, path, document);
    if (!root) return false;
    for (auto* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
        rows_.push_back({traversalAttribute(*row), traversalSons(*row, nameAsId)});
    }
    return true;
}

// The null rule tells indexRow() to leave the sub-rows out.
void BaseXMLReader::initMap(std::string_view firstKey) { indexRows(firstKey, nullptr); }

void BaseXMLReader::initMapWithLevl(std::string_view firstKey, std::string_view secondKey) {
    indexRows(firstKey, keyNamed(secondKey));
}

void BaseXMLReader::initMapWithLevl(std::string_view firstKey, size_t cut) {
    for (XMLData& row : rows_) {
        // With a cut of 2, an "ID" of "ab12" becomes "12"; one shorter than the cut becomes empty.
        // The rows themselves change, so a second call would cut again.
        for (PropertyMap& son : row.sons) son.set(kId, std::string(son.text(kId)).erase(0, cut));
    }
    initMapWithLevl(firstKey, kId);
}

void BaseXMLReader::initMapLevel(std::string_view firstKey, int wanted, std::string_view secondKey) {
    indexWantedRow(firstKey, wanted, keyNamed(secondKey));
}

void BaseXMLReader::initMapLevel(std::string_view firstKey, int wanted, std::string_view highKey,
                                 std::string_view lowKey) {
    indexWantedRow(firstKey, wanted, [=](const PropertyMap& son, int position) {
        // Only highKey is compared with kByPosition, and lowKey then plays no part. Otherwise
        // values 2 and 3 give 2 * 65536 + 3 = 131075.
        return highKey == kByPosition ? position : packedKey(son.integer(highKey), son.integer(lowKey));
    });
}

const RowIndex& BaseXMLReader::GetAllSecondProperty(int key) const {
    const auto found = secondIndex_.find(key);
    return found == secondIndex_.end() ? NULL_FIRST_PROPERTY : found->second;
}

BaseXMLReader::KeyRule BaseXMLReader::keyNamed(std::string_view name) {
    // The rule holds a view of the name, not a copy, so it must not outlive the caller's string.
    // The rules made here last no longer than the indexing call.
    return [name](const PropertyMap& row, int position) { return name == kByPosition ? position : row.integer(name); };
}

void BaseXMLReader::indexRows(std::string_view firstKey, const KeyRule& secondKey) {
    const KeyRule keyOf = keyNamed(firstKey);
    for (int position = 0; const XMLData& row : rows_) indexRow(keyOf(row.attributes, position++), row, secondKey);
    hashIndexes();
}

void BaseXMLReader::indexWantedRow(std::string_view firstKey, int wanted, const KeyRule& secondKey) {
    const KeyRule keyOf = keyNamed(firstKey);
    for (int position = 0; const XMLData& row : rows_) {
        if (keyOf(row.attributes, position++) != wanted) continue;
        indexRow(wanted, row, secondKey);
        // Stops at the first match. When no row matches, the indexes have not changed and the
        // hashes still fit them.
        return hashIndexes();
    }
}

void BaseXMLReader::indexRow(int key, const XMLData& row, const KeyRule& secondKey) {
    put(firstIndex_, key, row.attributes);
    if (!secondKey) return;
    // The look-up creates the entry if need be, and finds the same one for a later row with this
    // key. That is how their sub-rows merge, although the later row replaces the earlier in
    // firstIndex_.
    RowIndex& sons = secondIndex_[key];
    for (int position = 0; const PropertyMap& son : row.sons) put(sons, secondKey(son, position++), son);
}

// Rebuilds the hashes from nothing, since an index call may have replaced rows to which they
// point.
void BaseXMLReader::hashIndexes() {
    byFirst_.clear();
    byBoth_.clear();
    bySecond_.clear();
    for (const auto& [key, row] : firstIndex_) {
        byFirst_.emplace(key, &row);
        for (const auto& [secondKey, son] : GetAllSecondProperty(key)) {
            byBoth_.emplace(bothKeys(key, secondKey), &son);
            // try_emplace() keeps the first entry it meets, so the order of firstIndex_ decides
            // which owner a shared second key gets.
            bySecond_.try_emplace(secondKey, OwnedRow{&row, &son});
        }
    }
}

bool CommanderXMLReader::initXmlParse(const PackFile& pack, std::string_view path, bool nameAsId) {
    if (!BaseXMLReader::initXmlParse(pack, path, nameAsId)) return false;
    // Each call adds one row and keeps those before it. A row with another "ID", such as 4, stays
    // out of the indexes.
    for (const int row : {0, 1, 2, 3}) initMapLevel(kId, row, kByPosition);
    for (const int row : {5, 6}) initMapLevel(kId, row, "CommandType", "CommandStar");
    return true;
}
