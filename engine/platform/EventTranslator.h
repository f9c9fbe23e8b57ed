#pragma once

#include <cstdint>
#include <map>

#include "engine/input/TouchDispatcher.h"

union SDL_Event;

namespace engine {

class Application;

/// Turns SDL's events into the engine's, and lets a desktop stand in for a phone: the left mouse
/// button is a finger, the wheel pinches, Escape is the back key, Menu or F10 the menu key, and a
/// minimised window is in the background. While it exists it also serves textInput().
class EventTranslator : public Object {
public:
    explicit EventTranslator(Application& application);
    EventTranslator(const EventTranslator&) = delete;
    ~EventTranslator() override;

    void handle(const SDL_Event& event);
    bool isInBackground() const { return inBackground_; }

private:
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouseButton(TouchPhase phase, const SDL_Event& event);
    void handleWheel(const SDL_Event& event);
    void handleFinger(TouchPhase phase, const SDL_Event& event);
    void setInBackground(bool background);
    void setKeyboardWanted(bool wanted);
    void announceKeyboard(float);

    Application& application_;
    bool inBackground_ = false;
    /// The system's numbers for a screen and a finger that is down on it, and ours.
    std::map<std::pair<int64_t, int64_t>, int> fingers_;
};

}  // namespace engine
