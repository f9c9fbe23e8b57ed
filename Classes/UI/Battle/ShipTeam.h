#pragma once

#include "Net/Records/Fights.h"
#include "engine/scene/Layer.h"

namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine

class SMessage;

/// A fleet on a galaxy's grid: its hull, turned one of four ways, above its ship count in its side's colour.
class ShipTeam : public engine::Layer {
public:
    /// Null for a hull that the tables lack.
    static ShipTeam* createWithData(const MSG_RESP_GALAXYSHIP_TEMP& fleet);

    explicit ShipTeam(const MSG_RESP_GALAXYSHIP_TEMP& fleet) : record(fleet) {}
    bool init() override;

    int fleetId() const { return record.fleetId; }
    bool isOwn() const { return record.side == FleetSide::Own; }

    void setTeamDetailData(const MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP& details) { fightRecord = details; }

    /// Any value but the four does nothing.
    void updateDirection(Facing facing);
    void setDirectionRight() { updateDirection(Facing::Right); }
    void setDirectionDown() { updateDirection(Facing::Down); }
    void setDirectionLeft() { updateDirection(Facing::Left); }
    void setDirectionUp() { updateDirection(Facing::Up); }

    /// The hull pulses from the one to the other.
    void stateMove();
    void moveEnd();

    bool touchInFrameRect(const engine::Touch& touch) const;
    /// Shows the record's ship count.
    void updateTeamNum();

    engine::Sprite* currentImage() const { return image_; }
    engine::AtlasLabel* countLabel() const { return count_; }

    /// Tells the sprite that has this fleet's fight record that it lost ships.
    static void postLosses(int fleetId, int lost);

    /// Whoever moves the fleet or changes its count writes that here.
    MSG_RESP_GALAXYSHIP_TEMP record;
    /// All zero outside a fight.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fightRecord{};

private:
    void showFacing();
    void onLosses(const SMessage& message);

    engine::Ref<engine::Sprite> image_;  ///< one of the next two
    engine::Ref<engine::Sprite> front_, back_;
    engine::Ref<engine::AtlasLabel> count_;
};

/// The picture of the digits in which a side's ships are counted, here and now.
const char* fleetDigitsFor(FleetSide side);
