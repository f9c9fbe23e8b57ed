#pragma once

#include <optional>
#include <string>

#include "Net/Records/Galaxy.h"

namespace sandbox {

/// Another player. Who lives where follows from one seed, so every area and every run sees the same galaxy.
struct Neighbour {
    static constexpr int kNoCorps = -1;
    /// Corps ids run from 1 to this.
    static constexpr int kCorpsCount = 12;

    int galaxyId;
    int playerId;
    int64_t accountId;
    std::string name;
    int level;  ///< from 0
    int portraitId;
    int corpsId;
};

/// Nobody lives where the player's home starts out, nor on a resource planet or a star gate.
std::optional<Neighbour> neighbourAt(int galaxyId);
std::optional<Neighbour> neighbourWithPlayerId(int playerId);
std::optional<Neighbour> neighbourWithAccountId(int64_t accountId);
/// The nearest to the player's first home who has that name.
std::optional<Neighbour> neighbourNamed(std::string_view name);
/// The neighbours by their distance from the player's first home, from 0.
Neighbour nearestNeighbour(size_t rank);

/// The resource planet nearest to the player's first home.
int nearestResourcePlanet();
/// The corps that holds a resource planet by the seed, or Neighbour::kNoCorps.
int seededHolderOf(int resourcePlanet);

/// What a galaxy holds; None for empty space.
GalaxyKind kindOfGalaxy(int galaxyId);
/// Whether the map offers that empty galaxy as a place to move to.
bool isVacancy(int galaxyId);

}  // namespace sandbox
