#pragma once

#include "UI/MainUI/PopupBox.h"

class SScale9ButtonList;

/// Lists the rewards that a battle stage can give.
class SBattleInstanceAwardBox : public SharedBox<SBattleInstanceAwardBox> {
public:
    /// Any other kind has no rewards.
    enum class Kind { Instance = 0, Challenge = 1, Trial = 2, Constellation = 3 };

    SBattleInstanceAwardBox();
    ~SBattleInstanceAwardBox() override;

    static void show(Kind kind, int stageId);

private:
    void afterInit() override;
    void setInfo(Kind kind, int stageId);

    engine::Ref<SScale9ButtonList> list_;
};
