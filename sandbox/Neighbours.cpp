/*
 * Works out a whole galaxy of players from one seed, storing only a sorted list of inhabited ids.
 * The map is divided into plots with at most one star each, and hashes of the plot or galaxy id
 * decide where the star lies and who lives there. Player and account ids are the galaxy id plus a
 * fixed base, so looking one up is a subtraction. Lookups by name or rank walk the list, which is
 * built on first use.
 */
#include "sandbox/Neighbours.h"

#include <vector>

#include "engine/core/Strings.h"
#include "sandbox/areas/Player.h"

namespace sandbox {
namespace {

constexpr uint32_t kSeed = 0x0f2a7c15;
constexpr int kGalaxies = kGalaxySide * kGalaxySide;
constexpr int kFirstPlayerId = 100'000;
constexpr int64_t kFirstAccountId = 7'000'000'000;

constexpr const char* kGivenNames[] = {"Ada",  "Bram", "Cora", "Dax",  "Edda", "Finn", "Gale", "Hale",
                                       "Ines", "Joss", "Kira", "Lio",  "Mara", "Nils", "Orla", "Pax",
                                       "Quin", "Rhea", "Sven", "Tova", "Ulla", "Vik",  "Wren", "Yara"};
constexpr const char* kFamilyNames[] = {"Ashby",  "Brandt", "Calder", "Drake", "Ekberg", "Frost", "Garrow", "Holt",
                                        "Ibarra", "Jarvik", "Kessel", "Lund",  "Marsh",  "Novak", "Okafor", "Pryce",
                                        "Rook",   "Sato",   "Thorne", "Varga", "Webb",   "Zeller"};

// The values go into the hash, so reordering them or inserting one before the end changes the
// galaxy.
enum Trait : uint32_t { Place, Size, GivenName, FamilyName, Level, Portrait, Membership, Vacancy, Holder };

/// A number from 0 to below `range` that is always the same for a subject and a trait.
int roll(int subject, Trait trait, uint32_t range) {
    uint32_t mixed = kSeed + static_cast<uint32_t>(subject) * 0x9e3779b9 + trait * 0x85ebca6b;
    mixed = (mixed ^ mixed >> 16) * 0x7feb352d;
    mixed = (mixed ^ mixed >> 15) * 0x846ca68b;
    return static_cast<int>((mixed ^ mixed >> 16) % range);
}

// One star to a plot leaves room for the names, and keeps an area within what its record holds.
constexpr int kPlotWidth = 5, kPlotHeight = 2, kNameWidth = 2;
constexpr int kResourceSpacing = 2 * kAreaSide, kResourceX = 7, kResourceY = 13;
constexpr int kNoStar = -1;

/// A plot goes by its first galaxy.
int plotOf(int galaxyId) {
    // An id is x * kGalaxySide + y. The galaxy at x = 13, y = 7 goes back 13 % 5 = 3 columns and 7
    // % 2 = 1 row, to the plot at x = 10, y = 6. Taking the row from the whole id needs an even
    // kGalaxySide.
    return galaxyId - galaxyId / kGalaxySide % kPlotWidth * kGalaxySide - galaxyId % kPlotHeight;
}

int starOf(int plot) {
    const int x = plot / kGalaxySide, y = plot % kGalaxySide;
    const int resource = (x - x % kResourceSpacing + kResourceX) * kGalaxySide + y - y % kResourceSpacing + kResourceY;
    if (plot == plotOf(Player::kHomeGalaxy) || plot == plotOf(resource)) return kNoStar;
    // The place runs from 0 to 5: place 5 is column 2, row 1. Columns 3 and 4 never get a star,
    // which leaves the name its room.
    const int place = roll(plot, Place, (kPlotWidth - kNameWidth) * kPlotHeight);
    return plot + place / kPlotHeight * kGalaxySide + place % kPlotHeight;
}

const std::vector<int>& inhabitedByDistance() {
    static const std::vector<int> galaxies = [] {
        std::vector<std::pair<int, int>> found;
        for (int id = 0; id < kGalaxies; ++id) {
            const int dx = id / kGalaxySide - Player::kHomeGalaxy / kGalaxySide;
            const int dy = id % kGalaxySide - Player::kHomeGalaxy % kGalaxySide;
            if (kindOfGalaxy(id) >= GalaxyKind::SmallStar) found.emplace_back(dx * dx + dy * dy, id);
        }
        // Sorts by squared distance and then by id, so of two equally distant galaxies the lower
        // id comes first.
        std::ranges::sort(found);
        std::vector<int> ids;
        ids.reserve(found.size());
        for (const auto& [distance, id] : found) ids.push_back(id);
        return ids;
    }();
    return galaxies;
}

}  // namespace

int nearestResourcePlanet() {
    const int x = Player::kHomeGalaxy / kGalaxySide, y = Player::kHomeGalaxy % kGalaxySide;
    const auto nearest = [](int at, int offset) {
        // With a spacing of 40, for example, 30 and offset 7 give 7 below and 47 above, and 47
        // wins as the nearer. A tie goes to the lower one.
        const int below = at - (at - offset) % kResourceSpacing;
        return at - below <= below + kResourceSpacing - at ? below : below + kResourceSpacing;
    };
    return nearest(x, kResourceX) * kGalaxySide + nearest(y, kResourceY);
}

int seededHolderOf(int resourcePlanet) {
    // A third lie unclaimed.
    const int corps = 1 + roll(resourcePlanet, Holder, Neighbour::kCorpsCount * 3 / 2);
    // The roll gives 1 to 18, and 13 to 18 stand for no corps.
    return corps <= Neighbour::kCorpsCount ? corps : Neighbour::kNoCorps;
}

// The order of the checks settles who gets a galaxy that several rules claim: a star gate goes
// before a resource planet, and both before a star. Ids off the map are turned away first, so the
// arithmetic below sees none.
GalaxyKind kindOfGalaxy(int galaxyId) {
    if (galaxyId < 1 || galaxyId >= kGalaxies || galaxyId == Player::kHomeGalaxy) return GalaxyKind::None;
    const int x = galaxyId / kGalaxySide, y = galaxyId % kGalaxySide;
    if (x % kZoneSide == kZoneSide / 2 && y % kZoneSide == kZoneSide / 2) return GalaxyKind::StarGate;
    if (x % kResourceSpacing == kResourceX && y % kResourceSpacing == kResourceY) return GalaxyKind::ResourcePlanet;
    if (galaxyId != starOf(plotOf(galaxyId))) return GalaxyKind::None;
    return static_cast<GalaxyKind>(static_cast<int>(GalaxyKind::SmallStar) + roll(galaxyId, Size, 3));
}

bool isVacancy(int galaxyId) {
    if (galaxyId == Player::kHomeGalaxy) return true;
    const int plot = plotOf(galaxyId), star = starOf(plot);
    if (star == kNoStar || kindOfGalaxy(galaxyId) != GalaxyKind::None) return false;
    // In the row that the star's name leaves free. Half of the plots have none.
    const int column = roll(plot, Vacancy, 2 * kPlotWidth), row = 1 - star % kPlotHeight;
    // The column runs from 0 to 9, but a plot has only columns 0 to 4, so a roll of 5 or more
    // matches no galaxy of this plot.
    return galaxyId == plot + column * kGalaxySide + row;
}

std::optional<Neighbour> neighbourAt(int galaxyId) {
    const GalaxyKind kind = kindOfGalaxy(galaxyId);
    if (kind < GalaxyKind::SmallStar) return std::nullopt;
    constexpr int kLevelsPerSize = 15, kPortraits = 8;
    // The size is 0 to 2, so levels run from 0 to 44: size 2 with a roll of 7 gives 37.
    const int size = static_cast<int>(kind) - static_cast<int>(GalaxyKind::SmallStar);
    const int corps = 1 + roll(galaxyId, Membership, Neighbour::kCorpsCount * 3 / 2);
    return Neighbour{
        .galaxyId = galaxyId,
        .playerId = kFirstPlayerId + galaxyId,
        .accountId = kFirstAccountId + galaxyId,
        .name = engine::concat(kGivenNames[roll(galaxyId, GivenName, std::size(kGivenNames))], " ",
                               kFamilyNames[roll(galaxyId, FamilyName, std::size(kFamilyNames))]),
        .level = size * kLevelsPerSize + roll(galaxyId, Level, kLevelsPerSize),
        .portraitId = roll(galaxyId, Portrait, kPortraits),
        .corpsId = corps <= Neighbour::kCorpsCount ? corps : Neighbour::kNoCorps,
    };
}

std::optional<Neighbour> neighbourWithPlayerId(int playerId) {
    return playerId < kFirstPlayerId ? std::nullopt : neighbourAt(playerId - kFirstPlayerId);
}

std::optional<Neighbour> neighbourWithAccountId(int64_t accountId) {
    // Checked before the cast to int, which could otherwise turn a far-off id into that of an
    // inhabited galaxy.
    if (accountId < kFirstAccountId || accountId >= kFirstAccountId + kGalaxies) return std::nullopt;
    return neighbourAt(static_cast<int>(accountId - kFirstAccountId));
}

std::optional<Neighbour> neighbourNamed(std::string_view name) {
    for (const int galaxyId : inhabitedByDistance()) {
        // There are only 24 * 22 = 528 names, so they can repeat; the order of the list makes the
        // nearest holder win.
        if (auto neighbour = neighbourAt(galaxyId); neighbour->name == name) return neighbour;
    }
    return std::nullopt;
}

Neighbour nearestNeighbour(size_t rank) {
    return *neighbourAt(inhabitedByDistance()[rank % inhabitedByDistance().size()]);
}

}  // namespace sandbox
