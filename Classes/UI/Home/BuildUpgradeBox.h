#pragma once

#include "Common/Layout/SDialogBase.h"
#include "SourceCtrl/BuildingKind.h"

class SScale9Button;

/// What the boxes about a building's next or newest level share. One is made for each opening with
/// engine::createAndInit(), which gives null without its layout. It is added to the HUD, then filled,
/// and either of its buttons removes it.
class BuildUpgradeBox : public SDialogBase {
public:
    ~BuildUpgradeBox() override;

    void setConfirmTapFunc(TapCallback callback) { confirmTarget_ = std::move(callback); }
    /// `level` is the index at which the building stands.
    virtual void setIDLevel(BuildingKind kind, int level) = 0;

    void onEnter() override;

protected:
    BuildUpgradeBox(std::string_view layout, int priority, bool flag);

    /// Finds the title, the confirm button and the close button.
    void findFrame(std::string_view titlePath, std::string_view confirmPath);
    engine::Label* findDescription(std::string_view path) const;
    /// Names the level index that the upgrade reaches.
    static std::string levelCaption(int level);

    void onUIClose() { removeFromParent(); }
    virtual void onUIConfirm(engine::Node* sender, const TapData& data);

    engine::Ref<engine::Label> title_;
    engine::Ref<SScale9Button> confirm_;

private:
    TapCallback confirmTarget_;
};
