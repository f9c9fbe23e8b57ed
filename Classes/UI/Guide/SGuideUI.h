#pragma once

#include "engine/scene/Layer.h"

/// The tutorial's guide.
class SGuideUI : public engine::Layer {
public:
    /// Forgets the current step.
    static void Clear();
};
