#pragma once

#include <deque>
#include <optional>

#include "Net/Records/Galaxy.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// Where a planet is.
struct GalaxyAddress {
    int mapBlock = 0;
    int galaxyId = 0;
};

/// The galaxy map's geometry, the areas that wait to be drawn, and the galaxy that the player is visiting.
class GalaxyMapCtrl : public engine::Object {
public:
    static constexpr int kCellSize = 110;

    /// The galaxy whose planet is shown in place of the home planet.
    struct Visit {
        bool visiting = false;
        int galaxyId = 0;
        int mapBlock = 0;
        bool fighting = false;
        // As its cell of the map had them, when it was entered from there.
        GalaxyRelation relation = GalaxyRelation::Home;
        FightFlag fightFlag = FightFlag::None;
        GalaxyKind kind = GalaxyKind::None;
    };

    static GalaxyMapCtrl& shareGalaxyMapCtrl();
    /// Unsubscribes it and lets it go at the end of the frame. The next use makes a new one.
    static void releaseGalaxyMapCtrl();

    void initMap();

    /// Area ids are below this; 0 until the server has told the size of its map.
    int MAX_MAPAREAS() const;
    void setBlockCount(int count) { blockCount_ = count; }
    static constexpr int getStarArea(int galaxyId) { return areaOfGalaxy(galaxyId); }
    /// In pixels of the map.
    static engine::Point cellCentre(int galaxyId);

    void appendMapData(const MSG_RESP_MAPAREA& area) { areas_.push_back(area); }
    /// Takes the oldest area out of the queue.
    std::optional<MSG_RESP_MAPAREA> getFrontMapData();

    const MSG_RESP_MAPBLOCKFIGHT& getMSG_RESP_MAPBLOCKFIGHT() const { return blockFight_; }
    const MSG_RESP_MAPBLOCKUSERINFO& getMSG_RESP_MAPBLOCKUSERINFO() const { return blockUsers_; }

    /// These change `visit` only; the caller asks the server for the planet.
    void enterGalaxy(int galaxyId);
    void enterGalaxy(const MSG_RESP_MAPAREA_TMP& cell);
    void returnHome();
    /// The visited galaxy, or else the player's home.
    GalaxyAddress shownGalaxy() const;

    Visit visit;

private:
    template <class Record>
    static Record blankRecord() {
        Record record{};
        record.msgLength = sizeof record;
        record.msgId = Record::kId;
        return record;
    }

    void on_MSG_RESP_MAPBLOCK(const MSG_RESP_MAPBLOCK& map) { blockCount_ = map.blockCount; }
    void on_MSG_RESP_MAPAREA(const MSG_RESP_MAPAREA& area) { appendMapData(area); }
    void on_MSG_RESP_MAPBLOCKFIGHT(const MSG_RESP_MAPBLOCKFIGHT& answer) { blockFight_ = answer; }
    void on_MSG_RESP_MAPBLOCKUSERINFO(const MSG_RESP_MAPBLOCKUSERINFO& answer) { blockUsers_ = answer; }

    int blockCount_ = 0;
    std::deque<MSG_RESP_MAPAREA> areas_;
    MSG_RESP_MAPBLOCKFIGHT blockFight_ = blankRecord<MSG_RESP_MAPBLOCKFIGHT>();
    MSG_RESP_MAPBLOCKUSERINFO blockUsers_ = blankRecord<MSG_RESP_MAPBLOCKUSERINFO>();
};

inline GalaxyMapCtrl& galaxyMap() { return GalaxyMapCtrl::shareGalaxyMapCtrl(); }
