#pragma once

#include "engine/scene/Node.h"

class AttackWarningIcon;
class BaseAnimate;
class BuildingPopupMenu;
class CashButton;
class ChatUI;
class FaceUI;
class SButton;
class SwitchScreenUI;
class UIButton;

namespace engine {
class Sprite;
}

/// The nodes of the HUD. Constructing this builds them and puts them in their places; MainUICtrl gives them life.
class HudControls : public engine::Object {
public:
    explicit HudControls(engine::Node& hud);

    /// Has the mall button catch the eye. Leaving the stage with clean-up ends that.
    void highlightMall();

    engine::Ref<engine::Node> normalPanel, visitPanel, corner;
    engine::Ref<engine::Node> rightGroup, leftGroup, buildGroup;
    /// Decorations that come and go with the buttons that stand on them.
    engine::Ref<engine::Node> leftRail, rightRail, shortRail, buildSocket;

    engine::Ref<UIButton> mail, social, items, build, radar, settings, activities, quests;
    engine::Ref<SButton> battle, mall, home;
    engine::Ref<engine::Sprite> battleIcon;
    engine::Ref<engine::Node> battleRing;
    engine::Ref<CashButton> queue;

    engine::Ref<FaceUI> face;
    engine::Ref<ChatUI> chat;
    engine::Ref<SwitchScreenUI> viewSwitch;
    engine::Ref<AttackWarningIcon> attackIcon;
    engine::Ref<BuildingPopupMenu> buildingMenu;

private:
    void addNormalPanel(engine::Node& hud);
    void addVisitPanel(engine::Node& hud);

    engine::Weak<BaseAnimate> mallHighlight_;
};
