#pragma once

#include <span>

#include "App/SingleDialog.h"

class SScale9Button;
class SScale9ButtonList;

struct [[gnu::packed]] GameServerInfoEx {
    int32_t serverId = 0;
    uint16_t unused = 0;
};
static_assert(sizeof(GameServerInfoEx) == 6);

/// The screen on which the player chooses a game server. The login waits until it is confirmed.
class SelectServerUI : public SingleDialog<SelectServerUI> {
public:
    SelectServerUI();
    ~SelectServerUI() override;

    /// Whether one has been made and not yet removed. Safe on any thread.
    static bool isShowed();

    void setGameServerInfo(std::span<const GameServerInfoEx> servers);

    void cleanup() override;

private:
    void afterInit() override;
    void buttonCallback(engine::Node* sender);
    void onUIConfirm();
    void releaseLogin();

    engine::Ref<SScale9ButtonList> list_;
    engine::Weak<SScale9Button> selected_;
};
