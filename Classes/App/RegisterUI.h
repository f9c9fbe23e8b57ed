#pragma once

#include <vector>

#include "Common/Layout/SDialogBase.h"

class CursorTextField;
class SScale9Button;
class SScale9RadioButtonList;
struct MSG_RESP_MODIFY_NAME_FLAG;
struct MSG_RESP_UPDATEPLAYERNAME;

namespace engine {
class Sprite;
}

/// Where a new player chooses a name and a portrait. It cannot be cancelled.
class RegisterUI : public SDialogBase {
public:
    /// Replaces the open one. The caller adds it to the HUD. Null when its layout is missing.
    static RegisterUI* create();
    RegisterUI();

    void showDiaog() { setVisible(true); }

    void onEnter() override;
    void onExit() override;

private:
    void afterInit() override;
    void loadHeadList();
    void OnClickHeadList(engine::Node* cell);
    void onResetName();
    void onUIConfirm();
    void onCheckRegisterName(const MSG_RESP_UPDATEPLAYERNAME& answer);
    /// Every login brings the flag. An answer lost with the connection before would leave the confirm disabled for
    /// good, in a dialog that cannot be left: the name that the server holds ends the naming, or the player may try
    /// again.
    void onNameFlag(const MSG_RESP_MODIFY_NAME_FLAG& flag);
    void dealRegisterNameSuccess();
    int chosenPortrait() const;

    static engine::Weak<RegisterUI> s_pDialog;

    engine::Ref<CursorTextField> name_;
    engine::Ref<SScale9Button> confirm_;
    engine::Ref<SScale9RadioButtonList> portraits_;
    engine::Ref<engine::Sprite> preview_;
    std::vector<int> offered_;
};
