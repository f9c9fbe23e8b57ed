/*
 * Adds up what each design gives a fleet, then turns the totals into the figures and the
 * commander's look for display. Call updateFleetAttribs once per design on the same summary before
 * fleetFigures, which divides those sums again.
 */
#include "UI/Fleet/FleetSummary.h"

#include "Common/LocalizedString.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Ctrl/ShipDesign.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Fleet/ForceUIHelpers.h"

void updateFleetAttribs(ShipModelInfoEx& summary, int designId, int shipCount) {
    using Design = ShipModelInfoEx;
    const Design* design =
        designId == kNoDesign ? nullptr : playerState().GetShipInfoCtrl().GetShipModelInfo(designId, true);
    if (!design) return;
    for (const auto value : {&Design::locomotivity, &Design::storage, &Design::shield, &Design::endure,
                             &Design::minAttack, &Design::maxAttack}) {
        // The product is formed in 64 bits, since 3000 ships of 1000000 each make 3000000000, too
        // much for a 32-bit int.
        summary.*value = saturated(summary.*value + int64_t{shipCount} * design->*value);
    }
    summary.validNum = saturated(int64_t{summary.validNum} + shipCount);
    summary.supply += static_cast<float>(shipCount) * design->supply;
}

std::array<int, 6> fleetFigures(const ShipModelInfoEx& summary) {
    constexpr int kRoundsWithoutFuel = 100;
    const int ships = summary.validNum;
    // locomotivity is a sum over the ships, so this is their mean, rounded down: 130 over 20 ships
    // gives 6.
    const int speed = ships > 0 ? summary.locomotivity / ships : 0;
    // Storage 1000 with supply 40 lasts 25 rounds. Ships that use nothing get the fixed 100, and
    // an empty fleet 0.
    const int rounds = summary.supply > 0 ? saturated(static_cast<float>(summary.storage) / summary.supply)
                       : ships > 0        ? kRoundsWithoutFuel
                                          : 0;
    return {summary.maxAttack, summary.endure, speed, summary.storage, rounds, ships};
}

std::optional<CommanderLook> commanderLookOf(int cardId) {
    const PropertyMap& card = tables().FindPropertyMapBySecond(Table::Commander, cardId);
    // A negative id passes without a card, as its look comes from constants and frame type 1.
    if (cardId >= 0 && card.empty()) return std::nullopt;
    CommanderLook look = cardId < 0 ? CommanderLook{LocalizedString("NewText4"), "SmallCommandDefault.png", {}}
                                    : CommanderLook{card.text("Name"), card.text("ImageFileName") + ".png", {}};
    ForceUI_CardTypeFrame(cardId < 0 ? 1 : card.integer("Type"), -1, look.smallFrame, kSmallCardFrame);
    return look;
}
