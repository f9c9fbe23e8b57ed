#pragma once

#include "UI/MainUI/AwardToast.h"
#include "UI/MainUI/PopupBox.h"

/// The toast for a single reward.
class SOnlineAwardBox : public SharedBox<SOnlineAwardBox, AwardToast> {
public:
    SOnlineAwardBox();
    ~SOnlineAwardBox() override;

    /// A negative id is no reward, and shows nothing.
    static void show(int itemId, int count);
    static void show(std::string_view icon, int count);
    static void show(std::string_view icon, std::string_view text, int count);

private:
    void afterInit() override;
    void setInfo(std::string_view icon, std::string_view text);

    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> label_;
};
