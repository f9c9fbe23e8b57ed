/*
 * Keeps a list of key listeners and calls them one by one. Removal only clears a registration's
 * owner, which dispatch() reads just before each call; the dead entry stays until the next add()
 * sweeps it out.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

namespace engine {

void KeyDispatcher::add(Object* owner, KeyListener* listener) {
    // The sweep must come before the duplicate check, or a listener that was removed and is added
    // again would match its own dead entry and never be registered.
    std::erase_if(registrations_, [](const auto& other) { return !other->owner; });
    if (std::ranges::any_of(registrations_, [&](const auto& other) { return other->listener == listener; })) return;
    Registration& registration = *registrations_.emplace_back(make<Registration>());
    registration.owner = owner;
    registration.listener = listener;
}

void KeyDispatcher::remove(const KeyListener* listener) {
    for (const auto& registration : registrations_) {
        if (registration->listener == listener) registration->owner = nullptr;
    }
}

void KeyDispatcher::dispatch(Key key) {
    // The copy shares its registrations with the list, so a remove() made by a listener is seen
    // here, while an add() cannot disturb the loop.
    for (const auto& registration : std::vector(registrations_)) {
        const Ref<Object> owner = registration->owner.get();
        if (!owner) continue;
        if (key == Key::Back) registration->listener->onBackKey();
        if (key == Key::Menu) registration->listener->onMenuKey();
    }
}

}  // namespace engine
