/*
 * Builds the HUD's node tree in one pass of the constructor and keeps references to the nodes that
 * others will drive. A short-lived Panel loads each of the two layouts, hangs its root in the HUD
 * and looks controls up by path. The normal panel has to be built before the face is added to the
 * HUD, because the face is found in that layout. The visit panel starts hidden.
 */
#include "UI/MainUI/HudControls.h"

#include "Common/BaseAnimate.h"
#include "Common/Layout/LayoutHost.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/TouchPriority.h"
#include "Common/Widgets/UIButton.h"
#include "Common/Widgets/ZOrder.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/MainUI/AttackWarningIcon.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/FaceUI.h"
#include "UI/MainUI/SwitchScreenUI.h"
#include "UI/Social/ChatUI.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr int kChatMargin = 94, kChatHeight = 118;
constexpr Point kAttackIconFromTopLeft{120, -110};
constexpr Point kMallHighlightPlace{31, 37};
constexpr int kCaptionSize = 16;

/// One of the HUD's two layouts, while its controls are looked up.
class Panel : public LayoutHost {
public:
    Panel(Node& hud, std::string_view name) : LayoutHost(hud, name) {
        // An empty node stands in for a layout that does not load, so that the root can still be
        // added, placed and hidden.
        root = loadLayout(kHudPriority);
        if (!root) root = create<Node>();
        hud.addChild(root, kPanelZOrder);
    }

    /// Makes a bar as wide as the window, less a margin.
    void stretch(std::string_view path, float margin) const {
        // The height stays as laid out. In a window 1000 wide, a margin of 274 gives a bar 726
        // wide.
        Node* bar = control(path);
        bar->setContentSize({view().designSize().width - margin, bar->contentSize().height});
    }

    UIButton* key(std::string_view path) const {
        // Besides finding the button, this gives it the caption style that the HUD's labelled
        // buttons share.
        auto* button = control<UIButton>(path);
        button->setLabelFontName("MagistralC.ttf");
        button->setLabelFontSize(kCaptionSize);
        button->setLabelColor(palette::kCaption);
        return button;
    }

    Node* root;
};

}  // namespace

HudControls::HudControls(Node& hud) {
    const Size window = view().designSize();

    // The margin is taken off at both sides: a window 1000 wide leaves 812 for the chat, which
    // starts at x = 94.
    chat = make<ChatUI>(static_cast<int>(window.width) - 2 * kChatMargin, kChatHeight);
    chat->setAnchor({0, 0});
    chat->setPosition({kChatMargin, 0});
    // Reads the position back, so it must follow setPosition().
    chat->setDefaultPos(chat->position());
    chat->setTouchPriority(kHudPriority);
    hud.addChild(chat, kChatZOrder);

    addNormalPanel(hud);
    addVisitPanel(hud);
    // The portrait also shows during a visit, when the panel that it was laid out in is hidden.
    hud.addChild(face, kPanelZOrder);

    viewSwitch = make<SwitchScreenUI>();
    viewSwitch->setPosition({window.width, 0});
    hud.addChild(viewSwitch);

    attackIcon = make<AttackWarningIcon>();
    // The offset is measured from the top-left corner, with y growing upwards. In a window 640
    // high the icon stands at (120, 530).
    attackIcon->setPosition(Point(0, window.height) + kAttackIconFromTopLeft);
    attackIcon->setTouchPriority(kSpriteButtonPriority);
    hud.addChild(attackIcon);

    buildingMenu = BuildingPopupMenu::sharedBuildingPopupMenu();
    buildingMenu->setPosition({window.width / 2, 0});
    // The menu is placed at the middle of the bottom edge and takes no touches until someone
    // enables them.
    buildingMenu->setTouchEnable(false);
    hud.addChild(buildingMenu);
}

void HudControls::addNormalPanel(Node& hud) {
    // The Panel ends with this function, while the references copied into the members stay. The
    // paths are node IDs in the layout file, so a change of IDs there has to be repeated here.
    const Panel panel(hud, "MainUINormal.xml");
    normalPanel = panel.root;
    panel.stretch("101/14", 274);
    face = panel.control<FaceUI>("101/11");
    queue = panel.control<CashButton>("101/15");
    queue->setAnchor({0.5, 0.5});
    mall = panel.control<SButton>("102/22");
    mall->setPriority(kSpriteButtonPriority);
    corner = panel.control("1103");

    rightGroup = panel.control("103");
    rightRail = panel.control("103/20");
    shortRail = panel.control("103/21");
    radar = panel.key("103/36");
    items = panel.key("103/37");
    social = panel.key("103/38");
    activities = panel.key("103/39");

    leftGroup = panel.control("104");
    leftRail = panel.control("104/30");
    battle = panel.control<SButton>("104/42");
    battleIcon = panel.control<Sprite>("104/42/1");
    battleRing = panel.control("104/42/2");
    mail = panel.key("104/45");
    quests = panel.key("104/46");
    settings = panel.key("104/47");

    buildGroup = panel.control("105");
    buildSocket = panel.control("105/1");
    build = panel.key("105/35");
}

void HudControls::addVisitPanel(Node& hud) {
    const Panel panel(hud, "MainUIStar.xml");
    visitPanel = panel.root;
    // Centred on the window, unlike the normal panel, which keeps the position from its layout.
    visitPanel->setPosition(view().designSize().center());
    visitPanel->setVisible(false);
    panel.stretch("101/13", 149);
    panel.stretch("104/41", 160);
    home = panel.control<SButton>("104/43");
}

void HudControls::highlightMall() {
    // Removing the earlier animation first keeps repeated calls from stacking several on the
    // button. The reference is weak, so it neither keeps a finished animation alive nor points to
    // a destroyed one.
    if (mallHighlight_) mallHighlight_->removeFromParent();
    mallHighlight_ = QylUtils::animateAtNodeRepeat(AnimateType::HudHighlight, mall, kMallHighlightPlace);
}
