#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Advances the actions of all nodes, in the order in which they were started. An action waits
/// while its node is paused and ends with its node. Nodes reach it through Node::runAction.
class ActionRunner {
public:
    void run(Node& node, Ref<Action> action);
    void stop(const Action* action);
    void stopAll(const Node& node);
    /// The oldest of the node's actions with that tag.
    Action* find(const Node& node, int tag) const;
    size_t count(const Node& node) const;
    /// The actions that are running, of all nodes.
    size_t runCount() const;

    void update(float seconds);

private:
    struct Run {
        Weak<Node> node;
        Ref<Action> action;  ///< null once the run is over
        double elapsed = 0;
    };

    void end(size_t index);

    std::vector<Run> runs_;
};

inline ActionRunner& actionRunner() { return service<ActionRunner>(); }

}  // namespace engine
