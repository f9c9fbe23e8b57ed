#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

/// The box in which the player accepts or refuses another's friend request.
class FriendPassAuth : public engine::Layer {
public:
    /// Opens a new box in the middle of the HUD.
    static void open(int playerId, std::string_view name);

    void setIDAndName(int playerId, std::string_view name);
};
