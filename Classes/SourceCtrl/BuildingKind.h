#pragma once

#include <cstdint>

/// What a building is: the "BuildingID" of the building table, and the kind in the server's records.
enum class BuildingKind : uint8_t {
    CivicCenter = 0,
    He3Refinery = 1,
    MetalMine = 2,
    House = 3,
    Warehouse = 4,
    CommanderCenter = 5,
    AllianceCenter = 6,
    Shipyard = 7,
    MergingCenter = 8,
    TechnologyCenter = 9,
    BlueprintCenter = 10,
    TradeCenter = 11,
    RecyclingPlant = 12,
    SpaceStation = 13,
    Radar = 14,
    Meteor = 15,
    ParticleCannon = 16,
    AntiaircraftGun = 17,
    ThorCannon = 18,
    Resort = 19,
    Beacon = 20,
    Monument = 21,
    Fountain = 22,
    Library = 23,
    Theater = 24,
    Park = 25,
    College = 26,
    Hospital = 27,
    ShoppingCenter = 28,
    Statue = 29,
    RepairDock = 30,
    MissionBoard = 31,
};
