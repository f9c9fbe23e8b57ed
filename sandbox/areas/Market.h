#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// Trading and rankings.
class Market : public Area {
public:
    explicit Market(World& owner);
};

}  // namespace sandbox
