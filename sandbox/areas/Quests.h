#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// Quests and daily tasks.
class Quests : public Area {
public:
    explicit Quests(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
