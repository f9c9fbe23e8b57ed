#include "UI/Galaxy/GalaxyCtrl.h"

#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"
#include "engine/scene/Sprite.h"

GalaxyCtrl::GalaxyCtrl() {
    notBuilt("GalaxyCtrl");
    engine::Sprite* backdrop = QylUtils::createSprite("space_backdrop.png");
    backdrop->setPosition(contentSize().center());
    addChild(backdrop);
}

bool GalaxyCtrl::goToGalaxy(int) {
    notBuilt("GalaxyCtrl::goToGalaxy");
    return true;
}

void GalaxyCtrl::goToHomeGalaxy() { notBuilt("GalaxyCtrl::goToHomeGalaxy"); }

bool GalaxyCtrl::goToGalaxy(int, int) {
    notBuilt("GalaxyCtrl::goToGalaxy");
    return false;
}

void GalaxyCtrl::setFightFlagById(int, int) { notBuilt("GalaxyCtrl::setFightFlagById"); }
