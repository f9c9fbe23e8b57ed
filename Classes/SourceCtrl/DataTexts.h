#pragma once

#include <functional>
#include <string>

class PropertyMap;
class SourceCtrl;

/// What the texts of items and trades ask about the player's ships.
struct ShipKnowledge {
    std::function<bool(int hullId)> knowsHull;
    std::function<bool(int partId)> knowsPart;
    /// Empty for an unknown design.
    std::function<std::string(int designId)> designName;
};

/// That of the player who is logged in.
ShipKnowledge playerShips();

struct BlueprintStanding {
    bool learned = false, lacksPrerequisite = false;
};
/// Neither holds for a blueprint that lists no prerequisites, not even -1.
BlueprintStanding blueprintStanding(const PropertyMap& item, const ShipKnowledge& ships);

/// An item's description as rich text. A blueprint's says whether it is learned, and what it still needs.
std::string itemDescription(const SourceCtrl& source, int itemId, const ShipKnowledge& ships);

/// The name of the item or ship design that a trade mail is about.
std::string tradeGoodsName(const SourceCtrl& source, int goodsKind, bool isItem, int goodsId,
                           const ShipKnowledge& ships);
