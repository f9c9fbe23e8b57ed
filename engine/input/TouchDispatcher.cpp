/*
 * Keeps registrations sorted by priority and a Finger for each touch that is down. A dispatch
 * copies the list, passes each contact through offer(), and hands those left unswallowed to
 * offerTogether() in one call. A registration's taken list records the touches it began with, and
 * later events are checked against it. Both pinch() and cancelAll() work by building contacts and
 * dispatching them.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Negative, so that they never meet the ids that EventTranslator hands out, which start at 0.
constexpr int kWheelFingers[] = {-1, -2};
constexpr float kWheelGap = 200;

bool isWheel(const Touch& touch) { return std::ranges::count(kWheelFingers, touch.id()) > 0; }

bool lifts(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

// Skips entries whose owner is gone, so a listener that was removed and comes back gets a fresh
// registration with no touches taken.
TouchDispatcher::Registration* TouchDispatcher::find(const TouchListener* listener) const {
    for (const auto& registration : registrations_) {
        if (registration->listener == listener && registration->owner) return registration;
    }
    return nullptr;
}

void TouchDispatcher::add(Object* owner, TouchListener* listener, TouchMode mode, int priority, bool swallows) {
    // The Ref keeps the registration, and with it the taken list, alive while the next line drops
    // it from the vector.
    Ref<Registration> registration = find(listener);
    std::erase_if(registrations_, [&](const auto& other) { return other == registration || !other->owner; });
    if (!registration) registration = make<Registration>();
    registration->owner = owner;
    registration->listener = listener;
    registration->mode = mode;
    registration->priority = priority;
    registration->swallows = swallows;
    // Needs the list sorted by priority. Among priorities -1, 0, 0, 5 a new 0 goes in at index 1,
    // ahead of its equals.
    const auto place = std::partition_point(registrations_.begin(), registrations_.end(),
                                            [&](const auto& other) { return other->priority < priority; });
    registrations_.insert(place, registration);
}

size_t TouchDispatcher::listenerCount() const {
    return std::ranges::count_if(registrations_, [](const auto& registration) { return bool(registration->owner); });
}

void TouchDispatcher::remove(const TouchListener* listener) {
    // The entry itself stays until the next add(). A dispatch that is under way shares it through
    // its copy and so sees the null owner.
    if (Registration* registration = find(listener)) registration->owner = nullptr;
}

std::optional<int> TouchDispatcher::priorityOf(const TouchListener* listener) const {
    const Registration* registration = find(listener);
    return registration ? std::optional(registration->priority) : std::nullopt;
}

void TouchDispatcher::setPriority(const TouchListener* listener, int priority) {
    const Registration* old = find(listener);
    // Goes through add() because a priority changed in place would break the sorting that add()
    // relies on.
    if (old && old->priority != priority) add(old->owner, old->listener, old->mode, priority, old->swallows);
}

// Only a beginning can be swallowed and cut the loop short. Later phases run through the whole
// list, since several listeners may have taken the touch without swallowing it, and return false.
bool TouchDispatcher::offer(std::span<const Ref<Registration>> listeners, TouchPhase phase, Touch& touch) {
    for (const auto& registration : listeners) {
        const Ref<Object> owner = registration->owner.get();
        if (!owner || registration->mode != TouchMode::Targeted) continue;
        TouchListener& listener = *registration->listener;
        auto& taken = registration->taken;
        if (phase == TouchPhase::Began) {
            if (isWheel(touch) && !listener.takesWheelPinch()) continue;
            if (!listener.onTouchBegan(touch)) continue;
            taken.push_back(&touch);
            if (registration->swallows) return true;
        } else if (std::find(taken.begin(), taken.end(), &touch) != taken.end()) {
            // Forgotten before the call, so that a listener that dispatches again from inside it
            // is not told of the same touch twice.
            if (lifts(phase)) std::erase(taken, &touch);
            if (phase == TouchPhase::Moved) listener.onTouchMoved(touch);
            if (phase == TouchPhase::Ended) listener.onTouchEnded(touch);
            if (phase == TouchPhase::Cancelled) listener.onTouchCancelled(touch);
        }
    }
    return false;
}

void TouchDispatcher::offerTogether(std::span<const Ref<Registration>> listeners, TouchPhase phase, Touches touches) {
    for (const auto& registration : listeners) {
        const Ref<Object> owner = registration->owner.get();
        if (!owner || registration->mode != TouchMode::AllAtOnce) continue;
        auto& taken = registration->taken;
        std::vector<Touch*> known;
        for (Touch* touch : touches) {
            // The order of these three steps matters: a beginning is added before the lookup and a
            // lifted touch is erased after it, so the first and the last event both count as
            // known.
            if (phase == TouchPhase::Began) taken.push_back(touch);
            if (std::find(taken.begin(), taken.end(), touch) != taken.end()) known.push_back(touch);
            if (lifts(phase)) std::erase(taken, touch);
        }
        if (known.empty()) continue;
        TouchListener& listener = *registration->listener;
        if (phase == TouchPhase::Began) listener.onTouchesBegan(known);
        if (phase == TouchPhase::Moved) listener.onTouchesMoved(known);
        if (phase == TouchPhase::Ended) listener.onTouchesEnded(known);
        if (phase == TouchPhase::Cancelled) listener.onTouchesCancelled(known);
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Contact> contacts) {
    // The copy lets listeners register and leave during the event without upsetting the loops, and
    // keeps the registrations alive until the end.
    const std::vector<Ref<Registration>> listeners = registrations_;
    std::vector<Ref<Touch>> held;
    std::vector<Touch*> unswallowed;
    for (const Contact& contact : contacts) {
        const auto isThisFinger = [&](const Finger& finger) { return finger.touch->id() == contact.id; };
        const auto known = std::find_if(fingers_.begin(), fingers_.end(), isThisFinger);
        // A beginning must be of an id that is not down, and any other phase of one that is. A
        // second Began for id 0, or a Moved without a Began, is dropped here.
        if ((known == fingers_.end()) != (phase == TouchPhase::Began)) continue;

        // A copy, because the entry may be erased on the next line and a listener that dispatches
        // again may change fingers_, which would leave the iterator dangling.
        Finger finger = phase == TouchPhase::Began ? Finger{make<Touch>(contact.id, contact.location)} : *known;
        if (lifts(phase)) fingers_.erase(known);
        finger.touch->moveTo(contact.location);
        // Accumulates, because offer() returns false after the beginning: a touch swallowed then
        // stays hidden from the all-at-once listeners until it is lifted.
        finger.swallowed |= offer(listeners, phase, *finger.touch);
        if (phase == TouchPhase::Began) fingers_.push_back(finger);
        // Keeps the touch alive for the raw pointers in unswallowed and for the clean-up at the
        // end, even when its finger has been erased.
        held.push_back(finger.touch);
        if (!finger.swallowed) unswallowed.push_back(finger.touch);
    }
    offerTogether(listeners, phase, unswallowed);
    if (!lifts(phase)) return;
    // A listener that changed its mode on the way may not have been told.
    for (const auto& registration : registrations_) {
        for (const auto& touch : held) std::erase(registration->taken, touch);
    }
}

void TouchDispatcher::pinch(Point center, float factor) {
    if (!fingers_.empty()) return;
    const auto report = [&](TouchPhase phase, float gap) {
        const Point half{gap / 2, 0};
        // With a factor of 1.2 the fingers begin 100 to each side of the center and move to 120,
        // so the gap goes from 200 to 240.
        const Contact contacts[] = {{kWheelFingers[0], center - half}, {kWheelFingers[1], center + half}};
        dispatch(phase, contacts);
    };
    report(TouchPhase::Began, kWheelGap);
    report(TouchPhase::Moved, kWheelGap * factor);
    report(TouchPhase::Cancelled, kWheelGap * factor);
}

void TouchDispatcher::cancelAll() {
    std::vector<Contact> contacts;
    // Collected first, because dispatch() erases from fingers_ as it goes.
    for (const Finger& finger : fingers_) contacts.push_back({finger.touch->id(), finger.touch->location()});
    dispatch(TouchPhase::Cancelled, contacts);
}

}  // namespace engine
