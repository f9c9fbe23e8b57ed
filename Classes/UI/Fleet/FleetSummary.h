#pragma once

#include <array>
#include <optional>

struct ShipModelInfoEx;

/// Adds ships to a fleet's totals, in which `validNum` counts them. A design that is not known adds nothing.
void updateFleetAttribs(ShipModelInfoEx& summary, int designId, int shipCount);

/// What is shown of those totals: attack, structure, speed, He3 capacity, rounds of fuel and ships.
std::array<int, 6> fleetFigures(const ShipModelInfoEx& summary);

/// How a fleet's commander is pictured and named.
struct CommanderLook {
    std::string name, portrait, smallFrame;
};
/// A negative card is the stock commander. Nothing for one that the tables lack.
std::optional<CommanderLook> commanderLookOf(int cardId);
