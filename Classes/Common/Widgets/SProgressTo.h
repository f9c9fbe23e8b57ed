#pragma once

#include "engine/actions/Action.h"

/// Moves the value of a bar in whole numbers, and redraws it each frame. A target of another class
/// than the one named is left alone.
class ProgressTween : public engine::TimedAction {
public:
    enum class ETargetType { Scale9ProgressBar, ProgressBar, SProgressBar };

protected:
    ProgressTween(ETargetType type, float seconds, float from, float to)
        : TimedAction(seconds), type_(type), from_(from), to_(to) {}

    void apply(float progress) override;

    ETargetType type_;
    float from_, to_;
};

/// From the value that the bar has at the start.
class SProgressTo : public ProgressTween {
public:
    SProgressTo(ETargetType type, float seconds, float to) : ProgressTween(type, seconds, 0, to) {}

    static SProgressTo* create(ETargetType type, float seconds, float to) {
        return engine::create<SProgressTo>(type, seconds, to);
    }
    static SProgressTo* createAdaptScale9ProgressBar(float seconds, float to) {
        return create(ETargetType::Scale9ProgressBar, seconds, to);
    }
    static SProgressTo* createAdaptProgressBar(float seconds, float to) {
        return create(ETargetType::ProgressBar, seconds, to);
    }
    static SProgressTo* createAdaptSProgressBar(float seconds, float to) {
        return create(ETargetType::SProgressBar, seconds, to);
    }

    void start(engine::Node& target) override;
    engine::Ref<Action> copy() const override { return engine::make<SProgressTo>(*this); }
};

/// Between two given values.
class SProgressFromTo : public ProgressTween {
public:
    SProgressFromTo(ETargetType type, float seconds, float from, float to) : ProgressTween(type, seconds, from, to) {}

    static SProgressFromTo* create(ETargetType type, float seconds, float from, float to) {
        return engine::create<SProgressFromTo>(type, seconds, from, to);
    }
    static SProgressFromTo* createAdaptScale9ProgressBar(float seconds, float from, float to) {
        return create(ETargetType::Scale9ProgressBar, seconds, from, to);
    }
    static SProgressFromTo* createAdaptProgressBar(float seconds, float from, float to) {
        return create(ETargetType::ProgressBar, seconds, from, to);
    }
    static SProgressFromTo* createAdaptSProgressBar(float seconds, float from, float to) {
        return create(ETargetType::SProgressBar, seconds, from, to);
    }

    engine::Ref<Action> copy() const override { return engine::make<SProgressFromTo>(*this); }
    engine::Ref<Action> reversed() const override {
        return engine::make<SProgressFromTo>(type_, duration(), to_, from_);
    }
};
