#pragma once

#include "Net/Messages.h"

namespace sandbox {

class World;

enum class Profile { NewPlayer, Established };

/// One area of the game as the server sees it: its state, and its answers to requests.
class Area : public engine::Object {
public:
    explicit Area(World& owner) : world(owner) {}

    /// Fills the state for a first login. The areas do so in the order in which the world holds them.
    virtual void populate(Profile) {}
    /// Finishes whatever has come due. Called often, and before every request.
    virtual void tick() {}

protected:
    /// Has the member functions answer the requests that they take.
    template <class Self, class... Requests>
    void answer(void (Self::*... methods)(const Requests&)) {
        (route(RecordHandler(static_cast<Self*>(this), methods), minimumSize<Requests>(), sizeof(Requests)), ...);
    }

    World& world;

private:
    void route(const RecordHandler& handler, size_t shortest, size_t longest);
};

}  // namespace sandbox
