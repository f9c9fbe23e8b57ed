#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

bool lifts(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

TouchDispatcher::Registration* TouchDispatcher::find(const TouchListener* listener) const {
    for (const auto& registration : registrations_) {
        if (registration->listener == listener && registration->owner) return registration;
    }
    return nullptr;
}

void TouchDispatcher::add(Object* owner, TouchListener* listener, TouchMode mode, int priority, bool swallows) {
    Ref<Registration> registration = find(listener);
    std::erase_if(registrations_, [&](const auto& other) { return other == registration || !other->owner; });
    if (!registration) registration = make<Registration>();
    registration->owner = owner;
    registration->listener = listener;
    registration->mode = mode;
    registration->priority = priority;
    registration->swallows = swallows;
    const auto place = std::partition_point(registrations_.begin(), registrations_.end(),
                                            [&](const auto& other) { return other->priority < priority; });
    registrations_.insert(place, registration);
}

void TouchDispatcher::remove(const TouchListener* listener) {
    if (Registration* registration = find(listener)) registration->owner = nullptr;
}

std::optional<int> TouchDispatcher::priorityOf(const TouchListener* listener) const {
    const Registration* registration = find(listener);
    return registration ? std::optional(registration->priority) : std::nullopt;
}

void TouchDispatcher::setPriority(const TouchListener* listener, int priority) {
    const Registration* old = find(listener);
    if (old && old->priority != priority) add(old->owner, old->listener, old->mode, priority, old->swallows);
}

bool TouchDispatcher::offer(std::span<const Ref<Registration>> listeners, TouchPhase phase, Touch& touch) {
    for (const auto& registration : listeners) {
        const Ref<Object> owner = registration->owner.get();
        if (!owner || registration->mode != TouchMode::Targeted) continue;
        TouchListener& listener = *registration->listener;
        auto& taken = registration->taken;
        if (phase == TouchPhase::Began) {
            if (!listener.onTouchBegan(touch)) continue;
            taken.push_back(&touch);
            if (registration->swallows) return true;
        } else if (std::find(taken.begin(), taken.end(), &touch) != taken.end()) {
            if (lifts(phase)) std::erase(taken, &touch);
            if (phase == TouchPhase::Moved) listener.onTouchMoved(touch);
            if (phase == TouchPhase::Ended) listener.onTouchEnded(touch);
            if (phase == TouchPhase::Cancelled) listener.onTouchCancelled(touch);
        }
    }
    return false;
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Contact> contacts) {
    const std::vector<Ref<Registration>> listeners = registrations_;
    std::vector<Ref<Touch>> held;
    std::vector<Touch*> unswallowed;
    for (const Contact& contact : contacts) {
        const auto isThisFinger = [&](const Finger& finger) { return finger.touch->id() == contact.id; };
        const auto known = std::find_if(fingers_.begin(), fingers_.end(), isThisFinger);
        if ((known == fingers_.end()) != (phase == TouchPhase::Began)) continue;

        Finger finger = phase == TouchPhase::Began ? Finger{make<Touch>(contact.id, contact.location)} : *known;
        if (lifts(phase)) fingers_.erase(known);
        finger.touch->moveTo(contact.location);
        finger.swallowed |= offer(listeners, phase, *finger.touch);
        if (phase == TouchPhase::Began) fingers_.push_back(finger);
        held.push_back(finger.touch);
        if (!finger.swallowed) unswallowed.push_back(finger.touch);
    }
    if (unswallowed.empty()) return;

    for (const auto& registration : listeners) {
        const Ref<Object> owner = registration->owner.get();
        if (!owner || registration->mode != TouchMode::AllAtOnce) continue;
        TouchListener& listener = *registration->listener;
        if (phase == TouchPhase::Began) listener.onTouchesBegan(unswallowed);
        if (phase == TouchPhase::Moved) listener.onTouchesMoved(unswallowed);
        if (phase == TouchPhase::Ended) listener.onTouchesEnded(unswallowed);
        if (phase == TouchPhase::Cancelled) listener.onTouchesCancelled(unswallowed);
    }
}

void TouchDispatcher::cancelAll() {
    std::vector<Contact> contacts;
    for (const Finger& finger : fingers_) contacts.push_back({finger.touch->id(), finger.touch->location()});
    dispatch(TouchPhase::Cancelled, contacts);
}

}  // namespace engine
