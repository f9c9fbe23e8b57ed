/*
 * Turns each touch or key event into one journal line, so that a test can compare the order in
 * which several layers heard things. The handlers differ only in the word they pass to the note()
 * overloads. Those for touches first remember the touches in last, then all of them end in the
 * plain note(), which runs the pending callback and writes the entry.
 */
#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/Layer.h"

/// A layer that writes what it hears into a shared journal, such as "map began 2" for two fingers.
class Listener : public engine::Layer {
public:
    using Journal = std::vector<std::string>;

    Listener(Journal& journal, std::string name, engine::TouchMode mode, int priority = 0)
        : journal_(journal), name_(std::move(name)) {
        setTouchMode(mode);
        setTouchPriority(priority);
        setTouchEnabled(true);
        setKeysEnabled(true);
    }

    bool onTouchBegan(engine::Touch& touch) override {
        note("began", touch);
        return takes;
    }
    void onTouchMoved(engine::Touch& touch) override { note("moved", touch); }
    void onTouchEnded(engine::Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(engine::Touch& touch) override { note("cancelled", touch); }
    void onTouchesBegan(engine::Touches touches) override { note("began", touches); }
    void onTouchesMoved(engine::Touches touches) override { note("moved", touches); }
    void onTouchesEnded(engine::Touches touches) override { note("ended", touches); }
    void onTouchesCancelled(engine::Touches touches) override { note("cancelled", touches); }
    bool takesWheelPinch() const override { return takesWheel; }
    void onBackKey() override { note("back"); }
    void onMenuKey() override { note("menu"); }

    bool takes = true, takesWheel = false;
    std::function<void()> next;                    ///< runs inside the next event only
    std::vector<engine::Ref<engine::Touch>> last;  ///< the touches of the latest event

private:
    void note(const std::string& what) {
        // The callback is taken out before it runs, so it may set a new one for the following
        // event. It runs before the entry is written, so whatever it causes other listeners to
        // hear stands earlier in the journal.
        if (next) std::exchange(next, nullptr)();
        journal_.push_back(name_ + ' ' + what);
    }
    void note(const std::string& what, engine::Touch& touch) {
        // Set before the callback runs, so that it can already look at these touches.
        last = {&touch};
        note(what);
    }
    void note(const std::string& what, engine::Touches touches) {
        last.assign(touches.begin(), touches.end());
        note(engine::concat(what, ' ', touches.size()));
    }

    Journal& journal_;
    std::string name_;
};
