/*
 * Registers layout elements and dialog classes and remembers each name and type, so that one call
 * can take them all back. The register functions of the areas all fill the same Area service,
 * which UnRegisterCustomControl() later empties.
 */
#include "Common/Layout/Area.h"

#include "Common/Layout/LayoutManager.h"

void Area::control(std::string_view name, CustomControlFactory::Create create, ChildRule children) {
    const auto factory = engine::make<CustomControlFactory>(std::move(create), children);
    LayoutManager::shareLayoutManager().RegisterControlFactory(name, factory);
    // Keeps a copy of the name, since the caller's view may be gone by the time of
    // unregisterAll().
    elements_.emplace_back(name);
}

void Area::dialog(DialogType type, DialogFactory::Construct construct) {
    DialogFactory::shareFactory()->setClass(type, construct);
    dialogs_.push_back(type);
}

void Area::unregisterAll() {
    // exchange() empties the member before the loop runs over the old list, so a second call finds
    // nothing to take back.
    for (const auto& name : std::exchange(elements_, {}))
        LayoutManager::shareLayoutManager().UnRegisterControlFactory(name);
    for (const DialogType type : std::exchange(dialogs_, {})) DialogFactory::shareFactory()->setClass(type, nullptr);
}

void RegisterCustomControl() {
    for (const auto registerArea : {registerToolkit, registerApp, registerMainUI, registerHome, registerGalaxy,
                                    registerBattle, registerFleet, registerCommander, registerShip, registerItem,
                                    registerCorps, registerSocial, registerTask, registerTerritory}) {
        registerArea(engine::service<Area>());
    }
}

void UnRegisterCustomControl() { engine::service<Area>().unregisterAll(); }
