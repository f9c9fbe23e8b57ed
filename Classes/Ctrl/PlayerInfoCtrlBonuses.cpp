#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"

namespace {

using Effect = enPlayerTimeQueueType;

int percentOf(Effect effect) {
    switch (effect) {
        case Effect::BuildQueues:
            return 300;
        case Effect::DoubleFunds:
            return 100;
        case Effect::MetalBoost:
        case Effect::He3Boost:
        case Effect::FundsBoost:
            return 30;
        case Effect::Prosperity:
            return 20;
        case Effect::FundsStar:
        case Effect::MetalStar:
        case Effect::He3Star:
        case Effect::BountyStar:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

bool PlayerInfoCtrl::isHaveTimeQueueStateByType(Effect type) const {
    const auto& queues = timeQueues_.entries;
    return std::any_of(queues.begin(), queues.end(), [=](const auto& queue) { return queue.type == type; });
}

int PlayerInfoCtrl::getAvableLuckyDrawTimes() const {
    const int64_t allowed = isHaveTimeQueueStateByType(Effect::Prosperity) ? 3 : 1;
    return saturated(allowed - player_.role.drawsUsed);
}

int PlayerInfoCtrl::runningBonus(Effect type) const {
    const auto received = std::chrono::floor<std::chrono::seconds>(timeQueues_.receivedAt).time_since_epoch();
    const int64_t elapsed = engine::clock::seconds() - received.count();
    for (const auto& queue : timeQueues_.entries) {
        if (queue.type == type && queue.remainingSeconds > elapsed) return percentOf(type);
    }
    return 0;
}
