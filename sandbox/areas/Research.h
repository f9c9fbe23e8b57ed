#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// Technologies and their research.
class Research : public Area {
public:
    explicit Research(World& owner);

    void sendStartUp();
};

}  // namespace sandbox
