#pragma once

#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/DialogFactory.h"

/// What each part of the game tells, in its Registration.cpp, of its dialogs and its own layout elements.
///
///     area.dialog<BuildUI>(DLG_BuildUI);
///     area.control<CashUI>("CashUI");
class Area {
public:
    template <class T>
    void dialog(DialogType type) {
        dialog(type, []() -> SDialogBase* { return engine::create<T>(); });
    }

    /// An element made by `T::create(priority)` or, where T has none, by the constructor `T(priority)`.
    template <class T>
    void control(std::string_view name) {
        control(name, [](int priority, const Attributes&) -> engine::Node* {
            if constexpr (kHasCreator<T>) {
                return T::create(priority);
            } else {
                return engine::create<T>(priority);
            }
        });
    }

    /// A map that is dragged: constructed without arguments and initialised.
    template <class T>
    void mapView(std::string_view name, ChildRule children = {}) {
        const auto create = [](int priority, const Attributes&) {
            T* view = engine::create<T>();
            view->init();
            view->setTouchPriority(priority);
            return view;
        };
        control(name, create, children);
    }

    /// A button made by `T::create()`. If it has setFrameName(), that gets the element's "FrameName".
    template <class T>
    void tile(std::string_view name) {
        control(name, [](int priority, const Attributes& attributes) -> engine::Node* {
            T* tile = T::create();
            if (!tile) return nullptr;
            const std::string frameName(attributes.text("FrameName").value_or(""));
            if constexpr (requires { tile->setFrameName(frameName); }) {
                if (!frameName.empty()) tile->setFrameName(frameName);
            }
            tile->setPriority(priority);
            return tile;
        });
    }

    /// An element that reads attributes of its own: `[](int priority, const Attributes&) -> engine::Node*`.
    void control(std::string_view name, CustomControlFactory::Create create, ChildRule children = {});

    /// Takes back everything that was registered through this object.
    void unregisterAll();

private:
    template <class T>
    static constexpr bool kHasCreator = requires(int priority) {
        { T::create(priority) } -> std::same_as<T*>;
    };

    void dialog(DialogType type, DialogFactory::Construct construct);

    std::vector<std::string> elements_;
    std::vector<DialogType> dialogs_;
};

/// Registers the dialogs and elements of all areas, and takes them back.
void RegisterCustomControl();
void UnRegisterCustomControl();

void registerToolkit(Area& area);
void registerApp(Area& area);
void registerMainUI(Area& area);
void registerHome(Area& area);
void registerGalaxy(Area& area);
void registerBattle(Area& area);
void registerFleet(Area& area);
void registerCommander(Area& area);
void registerShip(Area& area);
void registerItem(Area& area);
void registerCorps(Area& area);
void registerSocial(Area& area);
void registerTask(Area& area);
void registerTerritory(Area& area);
