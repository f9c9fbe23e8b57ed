#pragma once

#include <functional>

#include "Net/Records/Ships.h"
#include "SourceCtrl/Table.h"

/// A design, with what its hull and parts add up to.
struct ShipModelInfoEx : ShipModelInfo {
    int id = kNoDesign;
    int locomotivity = 0, storage = 0, shield = 0, endure = 0;
    int minAttack = 0, maxAttack = 0;
    int minRange = 0, maxRange = 0;
    int transitionTime = 0, createTime = 0, validNum = 0;
    int metal = 0, he3 = 0, funds = 0;
    float supply = 0;
    float yare = 0;
};

/// What research adds to the parts of one kind.
struct PartBonus {
    float attack = 0;  ///< a fraction
    int range = 0;
    float supplyFactor = 1;
};

/// Works out a design's values from the tables. What they lack counts as 0.
void computeDesignValues(ShipModelInfoEx& design, const std::function<PartBonus(int partKind)>& bonusOf = {});

/// A design with as many of the parts as there is room for.
ShipModelInfo makeDesign(const NameText& name, int hullId, std::span<const Unaligned<int16_t>> partIds);
/// A design of the table, such as the corps shop sells.
ShipModelInfo stockDesign(int designId);

constexpr Table tableOf(BlueprintKind kind) { return kind == BlueprintKind::Hull ? Table::ShipBody : Table::ShipPart; }

/// Whether a blueprint's family is among the learned ones, at its level or above.
bool isBlueprintLearned(BlueprintKind kind, int blueprintId, std::span<const int> learnedIds);
