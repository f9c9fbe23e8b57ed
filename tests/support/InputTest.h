#pragma once

#include "tests/support/Listener.h"
#include "tests/support/StageTest.h"

/// A stage for listeners, with their journal.
class InputTest : public StageTest {
protected:
    Listener* targeted(std::string name, int priority = 0) {
        return add<Listener>(journal, std::move(name), engine::TouchMode::Targeted, priority);
    }
    Listener* allAtOnce(std::string name, int priority = 0) {
        return add<Listener>(journal, std::move(name), engine::TouchMode::AllAtOnce, priority);
    }

    /// The entries since the last call, with commas between them.
    std::string heard() {
        std::string text;
        for (const auto& entry : std::exchange(journal, {})) text += (text.empty() ? "" : ", ") + entry;
        return text;
    }

    Listener::Journal journal;
};
