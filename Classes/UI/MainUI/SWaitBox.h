#pragma once

#include "UI/MainUI/PopupBox.h"

/// The modal box that asks the player to wait for an answer. It tells its caller nothing.
class SWaitBox : public SharedBox<SWaitBox> {
public:
    SWaitBox();

    /// Shows it until the message with that id is posted or the time has passed. It forgets an earlier wait.
    static void show(int messageId, float seconds);
    static void hide();

private:
    void afterInit() override { ring_ = control("2/1"); }
    void setInfo(int messageId, float seconds);
    void onClosed() override;
    void OnMsgRecv() { close(); }
    void autoClose(float) { close(); }

    engine::Ref<engine::Node> ring_;
};
