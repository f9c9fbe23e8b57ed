#pragma once

#include <string>

#include "engine/core/Object.h"

class LayoutHost;
class PropertyMap;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The labels 1, 2 and 3 of a group, which say what a hull or a part costs.
struct ShipCostLabels {
    void bind(const LayoutHost& host, const std::string& group);
    /// As short counts.
    void show(int64_t metalCost, int64_t he3Cost, int64_t fundsCost);

    engine::Ref<engine::Label> metal, he3, funds;
};

/// Shows the picture of a hull's or a part's row, or nothing when it names none.
void showShipPicture(engine::Sprite& sprite, const PropertyMap& row);
