#pragma once

#include "UI/MainUI/MessageBox.h"

class SIconItemMiddle;
struct MSG_RESP_BUYGOODS;

/// Asks whether to spend mall points: on an item that an action lacks, or on the action itself.
/// The caller's text may hold one "%d", for the cost.
class SQuickPayDialog : public SharedBox<SQuickPayDialog> {
public:
    SQuickPayDialog();

    /// Buys the item, and confirms with its id as the number once it has arrived. When the caller pays
    /// within a request of its own, nothing is bought and the confirmation comes at once.
    static void show(int itemId, int count, std::string_view text, bool callerPays, TapCallback confirm,
                     TapCallback cancel = {});
    /// Only asks. Whether the player has that much is the caller's to check.
    static void show(int cost, std::string_view text, TapCallback confirm, TapCallback cancel = {});

    void onEnter() override;
    void onExit() override;

private:
    struct Request {
        std::optional<int> itemId{};
        int count = 1;
        int64_t cost = 0;
        bool callerPays = false;
        TapCallback confirm, cancel;
    };

    void afterInit() override;
    void present(Request request, std::string_view text);
    bool checkBuy(int itemId);
    void onBuyBtnClicked();
    void onCancelBtnClicked();
    void onGotoMallUI(MessageBox::Button button);
    void OnItemBuy(const MSG_RESP_BUYGOODS& answer);

    Request request_;
    /// The confirmation of each item that is on its way, which outlasts later showings.
    std::map<int, TapCallback> purchases_;
    engine::Ref<engine::Label> text_, cost_;
    engine::Ref<SIconItemMiddle> icon_;
};
