#pragma once

#include <deque>
#include <map>
#include <optional>

#include "Common/Layout/TabWidget.h"
#include "Common/Widgets/ListCell.h"
#include "Ctrl/RadarInfoCtrl.h"

class Scale9ProgressBar;
class SimpleHtmlParser;
class SScale9ButtonList;
struct MSG_RESP_USERINFO;

/// Whether a fleet tab lists a movement and, if it does, whether the fleet may be recalled from it.
std::optional<bool> radarRecallRule(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement, int tab, int homeGalaxyId);
/// What the row of a movement says that the fleet does, as a key of the strings.
std::string_view radarActionKey(MovementKind kind, bool recallable);
/// The row's mark-up: the action, and a link to the place with the owner's name.
std::string radarRowMarkup(std::string_view action, engine::Point place, std::string_view ownerName);

/// One fleet on the radar: what it does, whose galaxy is at the other end, and for how long still.
class RadarFleetItem : public SScale9ButtonItemBase {
public:
    static constexpr engine::Size kSize{832, 103};
    /// Called with the row, when its countdown has run out or it is being recalled.
    using RowCallback = engine::Callback<RadarFleetItem*>;

    RadarFleetItem();
    ~RadarFleetItem() override;
    /// `elapsed` is how long ago the record arrived.
    static RadarFleetItem* create(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement, int elapsed, bool recallable);

    void initWithData(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP& movement, int elapsed, bool recallable);
    void setTimeoutCallback(RowCallback callback) { timeout_ = std::move(callback); }
    void setRecallCallback(RowCallback callback) { recalled_ = std::move(callback); }

    int fleetId() const { return movement_.fleetId; }
    MovementKind kind() const { return movement_.kind; }
    int remainingSeconds() const { return movement_.remainingSeconds; }
    bool isRecallable() const { return recallable_; }

    bool initLayout() override;
    void updateData() override;
    void onExit() override;

private:
    bool countsDown() const { return movement_.kind <= MovementKind::Allied; }
    void startCountDownTime();
    void stopCountDownTime();
    void updateTimeLab(float);
    void onJumpComplete(float);
    void showTime();
    void showRecallButton();
    void askOwnerName();

    void onRecallBtnClicked();
    void onCheckBtnClicked();
    void onRevUserinfo(const MSG_RESP_USERINFO& answer);
    void onRespCancelJump(const MSG_RESP_CANCELJUMPSHIPTEAM& answer);

    MSG_RESP_JUMPSHIPTEAMINFO_TEMP movement_{.ownerAccountId = -1, .fleetId = -1, .fromGalaxyId = -1, .toGalaxyId = -1};
    std::string ownerName_;
    bool recallable_ = false;
    int lookedUpGalaxy_ = -1;
    RowCallback timeout_, recalled_;

    engine::Ref<engine::Label> time_;
    engine::Ref<SimpleHtmlParser> text_;
    engine::Ref<Scale9ProgressBar> bar_;
    engine::Ref<SScale9Button> recall_;
};

/// The one page of the fleet tabs: the movements that the radar holds, filtered by the tab, a row each.
class RadarFleetList : public PageWidget {
public:
    using PageWidget::PageWidget;

    void enter() override;
    void exit() override;
    void updatePageData(int tab) override { requestFleetList(tab); }
    /// Removes the rows whose time has run out.
    void visit() override;

    void requestFleetList(int tab);
    int getTab() const { return tab_; }
    /// The row of that fleet, if it is listed.
    RadarFleetItem* rowOf(int fleetId) const;

private:
    void setupFleetList(size_t firstNewIndex);
    RadarFleetItem* addItem(const MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX& movement, bool recallable);
    void clearList();

    void onRecvFleetList(const SMessage& message);
    void onRecvCancelJumpShipTeam() { reRequests_ = true; }
    void onJumpTimeout(RadarFleetItem* row) { expired_.emplace_front(row); }
    void onRecallShipteam(RadarFleetItem*);

    engine::Ref<SScale9ButtonList> list_;
    int tab_ = TabWidget::kNone;
    std::map<int, engine::Ref<RadarFleetItem>> rows_;
    bool reRequests_ = false;
    std::deque<engine::Ref<RadarFleetItem>> expired_;
};
