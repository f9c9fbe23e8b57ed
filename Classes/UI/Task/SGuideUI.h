#pragma once

#include "engine/scene/Layer.h"

/// The story that leads a new player through the first login.
class SGuideUI : public engine::Layer {
public:
    static SGuideUI* getInstance() { return &engine::service<SGuideUI>(); }

    /// After the last chapter a player who has chosen no name is asked for one, and any other gets the day's news.
    static void show(int chapter);
    /// Moves on to the next chapter.
    static void showNext();
    /// Forgets the current chapter.
    static void Clear();
};
