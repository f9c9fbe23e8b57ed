/*
 * Drives actions that are made of others: members on a timeline, repeated rounds, and easings that
 * bend the time. A composite hands start(), seek() and stop() down to what it holds, with the time
 * turned into that action's own. Code called in mid-step may stop or restart it, so Group and
 * Repeat compare a run number before and after. cutShort() then tells an enclosing composite
 * whether the end had been reached.
 */
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine::actions {
namespace {

/// An action that drives others. Any of them may call code that stops or restarts it in mid-step.
class Composite : public Action {
public:
    /// Whether the latest seek() was interrupted before it came to the action's end.
    virtual bool wasCutShort() const = 0;

    static bool cutShort(const Action& action) {
        const auto* composite = dynamic_cast<const Composite*>(&action);
        return composite && composite->wasCutShort();
    }

protected:
    using Action::Action;

    /// Only the exact duration ends a run: an easing may overshoot it and come back.
    bool isEnd(double seconds) const { return seconds == duration(); }
};

/// Members on a timeline: one after another, or all at once.
class Group final : public Composite {
public:
    enum class Order { InTurn, Together };

    struct Member {
        Ref<Action> action;
        double begin, end;
        enum { Waiting, Playing, Done } state = Waiting;
    };

    // Durations 1, 0 and 2 in turn give the spans 0 to 1, 1 to 1 and 1 to 3; together all three
    // begin at 0 and the length is 2. An empty list gives a group of length 0, not null.
    static Ref<Action> of(Order order, const List& actions) {
        std::vector<Member> members;
        double length = 0;
        for (const auto& action : actions) {
            if (!action) continue;
            const double begin = order == Order::InTurn ? length : 0;
            members.push_back({action, begin, begin + action->duration()});
            length = std::max(length, members.back().end);
        }
        return make<Group>(order, std::move(members), length);
    }

    Group(Order order, std::vector<Member> members, double length)
        : Composite(static_cast<float>(length)), order_(order), members_(std::move(members)), length_(length) {}

    void start(Node& target) override {
        Composite::start(target);
        ++run_;
        for (Member& member : members_) member.state = Member::Waiting;
    }

    void seek(double seconds) override {
        // A mark at the group's own length waits for the exact end. With members of 1 and 2
        // seconds in turn, an eased seek(3.1) passes the mark at 1 but leaves the second member
        // playing, and seek(3) ends it.
        const auto hasCome = [&](double mark) {
            return isEnd(seconds) || mark == 0 || (mark < length_ && hasReached(seconds, mark));
        };
        const unsigned run = run_;
        // Taken now, because a restart on another node would change target() before windUp() needs
        // it.
        Node& node = target();
        cutShort_ = false;
        for (Member& member : members_) {
            if (member.state == Member::Done) continue;
            if (member.state == Member::Waiting) {
                if (!hasCome(member.begin)) return;
                member.state = Member::Playing;
                member.action->start(node);
            }
            const bool ends = hasCome(member.end);
            // A member that begins at 0 gets the time as it is, so an easing can draw it back
            // below 0. A later one is held at its start when the time falls back before it.
            const double elapsed = member.begin > 0 ? std::max(seconds - member.begin, 0.0) : seconds;
            // A nested composite needs its exact duration for isEnd(); a difference of sums might
            // miss it by rounding.
            member.action->seek(ends ? member.action->duration() : elapsed);
            if (run != run_) return windUp(member, ends && !cutShort(*member.action), node);
            if (ends) finish(member);
        }
    }

    void stop() override {
        // Comes first, so that a seek() still under way sees that its run is over.
        ++run_;
        for (Member& member : members_) finish(member);
    }

    bool wasCutShort() const override { return cutShort_; }

    Ref<Action> copy() const override {
        List copies;
        for (const Member& member : members_) copies.push_back(member.action->copy());
        return of(order_, copies);
    }

    Ref<Action> reversed() const override {
        List undoing;
        for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
            const Ref<Action> back = member->action->reversed();
            if (!back) return nullptr;
            // Together, a shorter member has to wait on the way back. Of 1 and 3 seconds, the
            // first ended 2 seconds early, so its reverse gets a delay of 2 in front.
            const bool waits = order_ == Order::Together && member->end < length_;
            undoing.push_back(waits ? sequence(delay(static_cast<float>(length_ - member->end)), back) : back);
        }
        return of(order_, undoing);
    }

private:
    // The state changes before stop() is called, so a nested stop of the group can't stop the
    // member twice. A waiting member was not started and just becomes done.
    static void finish(Member& member) {
        if (std::exchange(member.state, Member::Done) == Member::Playing) member.action->stop();
    }

    /// `last` has interrupted the run. If it came to its own end, what belongs to that instant still happens.
    void windUp(const Member& last, bool ended, Node& node) {
        // In a sequence of a 1-second move, removeSelf() and call(), the last two both span 1 to
        // 1. If removeSelf() stops the sequence, the call still runs and nothing is cut short.
        cutShort_ = !ended || last.end < length_;
        if (!ended) return;
        // Member states stay untouched here, since a restart may already be using them.
        for (size_t i = &last - members_.data() + 1; i < members_.size(); ++i) {
            const Member& member = members_[i];
            if (member.begin != last.end || member.end != last.end) continue;
            member.action->start(node);
            member.action->seek(0);
            member.action->stop();
        }
    }

    Order order_;
    std::vector<Member> members_;
    double length_;
    unsigned run_ = 0;  ///< changes with every start and stop
    bool cutShort_ = false;
};

class Repeat final : public Composite {
public:
    static constexpr int kEndless = -1;

    Repeat(Ref<Action> body, int times)
        : Composite(times == kEndless ? kForever : body->duration() * times), body_(std::move(body)), times_(times) {}

    bool isEndless() const { return times_ == kEndless; }
    const Ref<Action>& body() const { return body_; }

    void start(Node& target) override {
        Composite::start(target);
        ++run_;
        roundsLeft_ = times_;
        roundBegin_ = 0;
        playing_ = false;
    }

    void seek(double seconds) override {
        const double period = body_->duration();
        const unsigned run = run_;
        cutShort_ = false;
        // With a 2-second body and 3 rounds, a step from 1.5 to 4.5 ends rounds one and two at
        // exactly 2, then seeks the third to 0.5. An endless repeat counts no rounds down and
        // leaves only by a return.
        while (roundsLeft_ != 0) {
            if (!std::exchange(playing_, true)) body_->start(target());
            const double elapsed = roundBegin_ > 0 ? std::max(seconds - roundBegin_, 0.0) : seconds;
            const bool isLastRound = roundsLeft_ == 1;
            const bool ends = isEnd(seconds) || (!isLastRound && hasReached(elapsed, period));
            body_->seek(ends ? period : elapsed);
            if (run != run_) {
                cutShort_ = !ends || !isLastRound || cutShort(*body_);
                return;
            }
            if (!ends) return;
            finishRound();
            roundBegin_ += period;
            if (!isEndless()) {
                --roundsLeft_;
            } else if (hasReached(0, period)) {
                return;  // no number of such short rounds would catch up
            } else if (const double behind = std::floor((seconds - roundBegin_) / period); behind > kMostRoundsAtOnce) {
                // With rounds of 0.5 seconds and 3600.2 to catch up, 7200 rounds are dropped and
                // the next one starts 0.2 in.
                roundBegin_ += behind * period;
            }
        }
    }

    void stop() override {
        ++run_;
        finishRound();
    }

    bool wasCutShort() const override { return cutShort_; }

    Ref<Action> copy() const override { return make<Repeat>(body_->copy(), times_); }
    Ref<Action> reversed() const override {
        const Ref<Action> back = body_->reversed();
        return back ? make<Repeat>(back, times_) : nullptr;
    }

private:
    /// An endless repeat that is further behind than this drops whole rounds, and so stays in phase.
    static constexpr double kMostRoundsAtOnce = 1000;

    void finishRound() {
        if (std::exchange(playing_, false)) body_->stop();
    }

    Ref<Action> body_;
    int times_;
    int roundsLeft_ = 0;
    double roundBegin_ = 0;
    unsigned run_ = 0;  ///< changes with every start and stop
    bool playing_ = false;
    bool cutShort_ = false;
};

/// Maps the share of the time that has passed to the share of the way that is covered.
using Curve = std::function<double(double)>;

// For a square, 0.25 gives 1 - 0.75 * 0.75 = 0.4375. Mirroring twice gives the first curve back.
Curve mirrored(Curve curve) {
    return [curve = std::move(curve)](double t) { return 1 - curve(1 - t); };
}

class Easing final : public Composite {
public:
    // An endless repeat has no total time to ease over, so its body is eased and wrapped anew.
    static Ref<Action> of(Ref<Action> action, Curve curve) {
        if (!action) return nullptr;
        if (action->duration() != kForever) return make<Easing>(std::move(action), std::move(curve));
        const auto* loop = dynamic_cast<const Repeat*>(action.get());
        return loop && loop->isEndless() ? repeatForever(of(loop->body(), std::move(curve))) : action;
    }

    Easing(Ref<Action> inner, Curve curve)
        : Composite(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    void start(Node& target) override {
        Composite::start(target);
        inner_->start(target);
    }
    void seek(double seconds) override {
        // With a square curve over 4 seconds, second 1 becomes 0.25 * 0.25 * 4 = 0.25. Times at or
        // beyond the ends pass unchanged, so the inner action gets its exact duration, and a
        // duration of 0 is not divided by.
        inner_->seek(seconds > 0 && seconds < duration() ? curve_(seconds / duration()) * duration() : seconds);
    }
    void stop() override { inner_->stop(); }
    bool wasCutShort() const override { return cutShort(*inner_); }

    Ref<Action> copy() const override { return of(inner_->copy(), curve_); }
    // Gives null when the inner action has no reverse, as of() passes null on. The mirrored curve
    // makes the way back retrace the pace of the way out.
    Ref<Action> reversed() const override { return of(inner_->reversed(), mirrored(curve_)); }

private:
    Ref<Action> inner_;
    Curve curve_;
};

Curve power(float rate) {
    // A rate of 0 or below falls back to an even pace.
    return [exponent = rate > 0 ? rate : 1.0](double t) { return std::pow(t, exponent); };
}

double drawingBack(double t) {
    constexpr double kPull = 1.70158;  // goes back by a tenth of the way
    // At half the time this is 0.25 * (1.35079 - 1.70158), about -0.09; at 1 it comes to 1.
    return t * t * ((kPull + 1) * t - kPull);
}

}  // namespace

Ref<Action> sequence(const List& members) { return Group::of(Group::Order::InTurn, members); }

Ref<Action> parallel(const List& members) { return Group::of(Group::Order::Together, members); }

Ref<Action> repeat(Ref<Action> body, int times) {
    // A negative count becomes 0, as -1 would mean endless.
    return body ? make<Repeat>(std::move(body), std::max(times, 0)) : nullptr;
}

Ref<Action> repeatForever(Ref<Action> body) { return body ? make<Repeat>(std::move(body), Repeat::kEndless) : nullptr; }

Ref<Action> easeIn(Ref<Action> action, float rate) { return Easing::of(std::move(action), power(rate)); }

Ref<Action> easeOut(Ref<Action> action, float rate) { return Easing::of(std::move(action), mirrored(power(rate))); }

Ref<Action> easeInOut(Ref<Action> action, float rate) {
    // Rate 2 covers 0.125 at a quarter of the time and 0.875 at three quarters; the halves meet at
    // 0.5.
    return Easing::of(std::move(action),
                      [in = power(rate)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; });
}

Ref<Action> easeBackIn(Ref<Action> action) { return Easing::of(std::move(action), drawingBack); }

Ref<Action> easeBackOut(Ref<Action> action) { return Easing::of(std::move(action), mirrored(drawingBack)); }

}  // namespace engine::actions
