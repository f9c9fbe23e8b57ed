#pragma once

#include "engine/actions/GridActions.h"

/// Resizes a node or, for a label, its text box.
class SizeToAction : public engine::TimedAction {
public:
    static engine::Ref<Action> create(float seconds, engine::Size size);
    SizeToAction(float seconds, engine::Size size) : TimedAction(seconds), to_(size) {}

    void start(engine::Node& target) override;
    engine::Ref<Action> copy() const override { return create(duration(), to_); }

private:
    void apply(float progress) override;

    engine::Size to_, from_;
};

/// Counts a label from one number to another. Below zero it shows 0.
class CountStringTo : public engine::TimedAction {
public:
    /// An abbreviated count reads "1.2K".
    static engine::Ref<Action> create(float seconds, int64_t from, int64_t to, bool abbreviated);
    CountStringTo(float seconds, int64_t from, int64_t to, bool abbreviated)
        : TimedAction(seconds), from_(from), to_(to), abbreviated_(abbreviated) {}

    engine::Ref<Action> copy() const override { return create(duration(), from_, to_, abbreviated_); }

private:
    void apply(float progress) override;

    int64_t from_, to_;
    bool abbreviated_;
};

/// Reveals a node tile by tile, in an order that the seed decides.
class TurnOnTilesAction : public engine::TileGridAction {
public:
    /// The seed that gives each run an order of its own.
    static constexpr uint32_t kUnseeded = UINT32_MAX;

    static engine::Ref<Action> create(float seconds, engine::Size gridSize, uint32_t seed = 0);
    TurnOnTilesAction(float seconds, engine::Size gridSize, uint32_t seed)
        : TileGridAction(seconds, gridSize), seed_(seed) {}

    void start(engine::Node& target) override;
    engine::Ref<Action> copy() const override { return create(duration(), gridSize(), seed_); }

private:
    void apply(float progress) override;

    uint32_t seed_;
    std::vector<int> order_;
    size_t shown_ = 0;  ///< how many of the first tiles in that order are on
};

/// Turns a node by a right angle while it holds the picture in the tilt that the factors give.
class S3DRotateAction : public engine::VertexGridAction {
public:
    static engine::Ref<Action> create(float seconds, engine::Point3 factors);
    S3DRotateAction(float seconds, engine::Point3 factors) : VertexGridAction(seconds, {1, 1}), factors_(factors) {}

    void start(engine::Node& target) override;
    engine::Ref<Action> copy() const override { return create(duration(), factors_); }

private:
    void apply(float progress) override;

    engine::Point3 factors_;
    engine::Point startRotation_;
};

/// Has a RichTextLabel reveal its text word by word. It does nothing on any other node.
class RichTextTalk : public engine::InstantAction {
public:
    static engine::Ref<Action> create();

    engine::Ref<Action> copy() const override { return create(); }

private:
    void fire() override;
};
