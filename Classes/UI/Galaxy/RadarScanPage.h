#pragma once

#include <array>
#include <optional>

#include "Common/Layout/TabWidget.h"
#include "Net/Records/Galaxy.h"

class CursorTextField;
class RadarTouchLayer;
class SButton;
struct MSG_RESP_LOOKUPUSERINFO;

engine::Point RadarUI_GalaxyIDToCoordinate(int galaxyId);
int RadarUI_CoordinateToGalaxyID(int x, int y);
int RadarUI_GalaxyIdToRegionID(int galaxyId);
/// The zone's corner with the smallest coordinates.
engine::Point RadarUI_ZoneOrignalPos(int zone);

/// The radar's first page: one zone of the galaxy on a scope, with its filters and a search for players.
class RadarScanPage : public PageWidget {
public:
    struct ZoneCoord {
        int column, row;
    };

    using PageWidget::PageWidget;

    static ZoneCoord regionIDToZoneCoord(int region);
    static int regionIDToZoneID(int region);
    static int galaxyIDToZoneID(int galaxyId);
    static int getMyStayZone();

    void enter() override;
    void exit() override;

    void requestScanZone(int zone);
    /// Scans the current zone once the player has stopped moving between zones.
    void startRequestScanZone();
    void cancelRequestScanZone();

    engine::Point mapGalaxyIDToRadaPos(int galaxyId) const;
    engine::Point mapRadaPosToGalaxyPos(engine::Point place) const;
    void setZoomFactor(float factor);

private:
    static constexpr int kNone = -1;

    void findControls();
    void updateTouchLayerLayout();
    void showZone(int zone);
    void updateArrowBntEnableStatus(int zone);
    void setZoomStep(int step);

    void doRequestScanZone(float /*seconds*/) { requestScanZone(zone_); }
    /// The map's size opens the start-up of every login, and a scan under way may have been lost with the connection
    /// before.
    void onNewLogin() {
        if (zone_ != kNone) requestScanZone(zone_);
    }
    void onRespScanRegion(const SMessage& message);
    void clear();
    void removeFlagIcons();
    void updateZoneFlagIcons();
    bool isGalaxyShown(const MSG_RESP_MAPZONE_TMP& galaxy) const;
    void drawFlagIcon(const MSG_RESP_MAPZONE_TMP& galaxy);
    void addFlatIcon(std::string_view picture, int galaxyId, bool blinks);
    /// The galaxy whose icon is at that place of the scope.
    std::optional<int> goToClickGalaxy(engine::Point place) const;

    void onTouchRadarPanel(engine::Node* sender, const TapData& tap);
    void onArrowBtnClicked(engine::Node* arrow);
    void onZoomInBtnClicked() { setZoomStep(zoomStep_ + 1); }
    void onZoomOutBtnClicked() { setZoomStep(zoomStep_ - 1); }
    void onRadarFilterIconClicked(engine::Node* sender);
    void onFilterBtnClicked(const SScale9ToggleButton& toggle);
    void onDestinationBtnClicked();

    void onShowSearchBtnClicked();
    void onCloseSearchLayer();
    void onUserIDEditChanged();
    void onXEditChanged();
    void onYEditChanged();
    bool hasSearchCoordinates() const { return searchX_ >= 0 && searchY_ >= 0; }
    void onDoSearchBtnClicked();
    void onSearchRsp(const MSG_RESP_LOOKUPUSERINFO& answer);
    void showNotFound() const;

    unsigned filters_ = 0;
    int zone_ = kNone;
    int zoomStep_ = 0;
    float zoomFactor_ = 1;
    int searchPlayerId_ = kNone, searchX_ = kNone, searchY_ = kNone;

    std::vector<engine::Ref<engine::Node>> flagIcons_;
    engine::Ref<RadarTouchLayer> panel_;
    std::array<engine::Ref<SButton>, 4> arrows_;
    engine::Ref<SButton> zoomIn_, zoomOut_;
    engine::Ref<engine::Label> zoneLabel_;
    engine::Ref<engine::Node> searchLayer_;
    engine::Ref<CursorTextField> playerField_, xField_, yField_;
};
