#pragma once

#include <string_view>

#include "Common/Layout/TabWidget.h"

class RadarEventsDialog;
class RadarFleetList;

/// Opens the radar: page 0 scans, and page n lists the fleets of tab n - 1.
void RadarUI_ShowRadarFrame(int page);

/// The fleet-movement tabs, and what each shows at the top.
enum class FleetTab { Mine, Enemy, Corps, Battle, Sent };
constexpr int kFleetTabs = 5;
/// The title of a fleet tab; empty for none.
std::string_view fleetTabTitle(int tab);
/// The icon of a fleet tab's button.
std::string_view fleetTabIcon(int tab, bool active);

/// The radar's tab sets: their buttons are tagged 1, 2 and so on, in the order of the tabs.
class RadarTabs : public TabWidget {
public:
    using TabWidget::TabWidget;

    int tagId2TabIdx(int tag) override { return tag - 1; }
    int tabIdx2TagId(int index) override { return index + 1; }
    int tagId2PageIdx(int) override { return 0; }
    int pageIdx2TabId(int) override { return 0; }
};

/// The radar building's dialog: the zone scan on one tab, and the fleets under way on the other.
/// While it is on screen the radar collects what the server reports.
class RadarFrame : public RadarTabs {
public:
    RadarFrame();

    void onEnter() override;
    void onExit() override;

    void enterPage(int tab);
    void showFleetList(int fleetTab);

protected:
    void afterInit() override { initPageList(); }

private:
    void initPageList();
    void initMenuList();

    bool hasTabs_ = false;
    engine::Ref<class RadarEventsPage> eventsPage_;
};

/// The radar's second page, which is the fleet-movement tab set.
class RadarEventsPage : public PageWidget {
public:
    RadarEventsPage(int index, SDialogBase* dialog, std::string_view rootPath);

    void enter() override;
    void exit() override;
    void showFleetList(int fleetTab);

private:
    engine::Weak<RadarEventsDialog> events_;
};

/// The five tabs of fleets under way, which share one list. A layout places it with the element
/// "RadarEventsDialog".
class RadarEventsDialog : public RadarTabs {
public:
    explicit RadarEventsDialog(int priority);
    /// Null when its layout cannot be loaded.
    static RadarEventsDialog* create(int priority);

    void onEnter() override;

    void setTab(int index) override;

    void enterPage(int fleetTab);
    /// Only forgets the tab.
    void clearCacheData() override { forgetTab(); }

protected:
    void afterInit() override { initPageList(); }

private:
    void initPageList();
    void initMenuList();
    void setMenuIconStatus(engine::Node* button, bool active);

    bool hasTabs_ = false;
    engine::Ref<engine::Label> title_;
};
