#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// Neighbours, friends, mail and chat.
class Social : public Area {
public:
    explicit Social(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
