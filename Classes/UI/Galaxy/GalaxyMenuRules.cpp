#include "UI/Galaxy/GalaxyMenuRules.h"

namespace {

/// Relations above this are kinds of acquaintance that may still become friends.
constexpr int kLastNearRelation = 3;

}  // namespace

GalaxyMenuKeys galaxyMenuKeys(GalaxyMenuMode mode, GalaxyRelation relation, FightFlag fight, int corpsJob) {
    const int kin = static_cast<int>(relation);
    if (mode == GalaxyMenuMode::ResourcePlanet) {
        const bool ownCorps = relation == GalaxyRelation::Corps;
        // The holders' officers may reinforce it under truce; anyone else may attack it once the truce is over.
        const bool send = ownCorps ? corpsJob != 0 && fight == FightFlag::Truce : fight != FightFlag::Truce;
        return {.enter = ownCorps || fight == FightFlag::Fight, .send = send};
    }
    const bool foreign = relation != GalaxyRelation::Home;
    return {.enter = true,
            .send = foreign,
            .mail = foreign,
            .friendship =
                relation == GalaxyRelation::Stranger || relation == GalaxyRelation::Corps || kin > kLastNearRelation};
}
