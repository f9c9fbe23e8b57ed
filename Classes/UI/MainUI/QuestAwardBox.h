/*
 * The toast is one shared instance: show() refills items_ with an icon and an amount for each
 * award and then starts the animation, so a new call replaces the old list.
 */
#pragma once

#include "UI/MainUI/AwardToast.h"
#include "UI/MainUI/PopupBox.h"

struct MSG_RESP_TASKGAIN;

/// The toast that lists what a quest has paid.
class QuestAwardBox : public SharedBox<QuestAwardBox, AwardToast> {
public:
    QuestAwardBox() : SharedBox("QuestAwardBox.xml") {}

    static void show(const MSG_RESP_TASKGAIN& gain);

private:
    void afterInit() override { items_ = control("1/1"); }
    void iniQuestAwardItems(const MSG_RESP_TASKGAIN& gain);
    void addQuestAwardItem(int index, int count, std::string_view icon);

    engine::Ref<engine::Node> items_;
};
