#pragma once

#include <array>

#include "Common/Layout/SDialogBase.h"

class UIButton;

/// The build menu: a button for each category, whose badge counts the kinds that could be started now.
class BuildUI : public SDialogBase {
public:
    BuildUI();
    ~BuildUI() override;

    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override;

private:
    void afterInit() override;
    void updateNoBuildNumTip();
    void onItemClick(engine::Node* button);

    std::array<engine::Ref<UIButton>, 5> buttons_;  ///< in the order of the categories
};
