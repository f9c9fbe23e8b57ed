#include "UI/Galaxy/GalaxyCtrl.h"

#include "Common/Diagnostics.h"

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
