#pragma once

#include <vector>

#include "Common/Layout/SDialogBase.h"
#include "UI/Home/BuildMenuRules.h"

class BuildInfoItemUI;
class SDialogBack;
class SScale9ButtonList;

/// The build list: a card for each kind of one category, below the player's stocks.
class BuildInfoUI : public SDialogBase {
public:
    BuildInfoUI();
    ~BuildInfoUI() override;

    /// Takes the place of the current dialog, to which the back button leads.
    static void show(BuildCategory category, const std::string& title);
    void setInfo(BuildCategory category, std::string_view title);

    void onEnter() override;
    void onExit() override;

private:
    void afterInit() override;
    void guideToCard();
    void refreshResource();

    engine::Ref<SDialogBack> frame_;
    engine::Ref<SScale9ButtonList> list_;
    engine::Ref<engine::Label> metal_, he3_, funds_;
    std::vector<engine::Ref<BuildInfoItemUI>> cards_;  ///< of all categories
};
