#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

// By value: the action has to live through its start, which may stop every run of the node.
void ActionRunner::run(Node& node, Ref<Action> action) {  // NOLINT(performance-unnecessary-value-param)
    if (!action) return;
    if (action->referenceCount() > 1) stop(action);  // one that nobody else holds cannot be running
    runs_.push_back({&node, action});
    action->start(node);
}

void ActionRunner::end(size_t index) {
    const Ref<Action> action = std::move(runs_[index].action);
    if (action && runs_[index].node) action->stop();
}

void ActionRunner::stop(const Action* action) {
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].action == action) end(i);
    }
}

void ActionRunner::stopAll(const Node& node) {
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].node == &node) end(i);
    }
}

Action* ActionRunner::find(const Node& node, int tag) const {
    for (const Run& run : runs_) {
        if (run.action && run.node == &node && run.action->tag() == tag) return run.action;
    }
    return nullptr;
}

size_t ActionRunner::count(const Node& node) const {
    return std::count_if(runs_.begin(), runs_.end(), [&](const Run& run) { return run.action && run.node == &node; });
}

size_t ActionRunner::runCount() const {
    return std::count_if(runs_.begin(), runs_.end(), [](const Run& run) { return run.action && run.node; });
}

void ActionRunner::update(float seconds) {
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        const Ref<Node> node = runs_[i].node.get();
        const Ref<Action> action = runs_[i].action;
        if (!node) end(i);
        if (!node || !action || node->isPaused()) continue;
        const double elapsed = runs_[i].elapsed += seconds;
        const bool ends = Action::hasReached(elapsed, action->duration());
        action->seek(ends ? action->duration() : elapsed);
        if (ends) end(i);
    }
    // Only empty runs are dropped here: releasing an action can run a destructor that calls the runner.
    std::erase_if(runs_, [](const Run& run) { return !run.action; });
}

}  // namespace engine
