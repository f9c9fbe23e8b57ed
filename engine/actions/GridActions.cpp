/*
 * Shows a node through a grid and moves the grid's tiles as the action goes on. start() puts a
 * grid on the node, apply() sets the tiles from their untouched shape and the progress alone, and
 * stop() may take the grid away. As nothing carries over from the step before, progress may also
 * jump or run backwards.
 */
#include "engine/actions/GridActions.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/scene/Node.h"

namespace engine {

void GridAction::start(Node& target) {
    TimedAction::start(target);
    // Another node may still be shown through the last run's grid.
    if (node_ == &target) {
        grid_->reset();
    } else {
        grid_ = make<Grid>(gridSize_);
        node_ = &target;
    }
    target.setGrid(grid_);
}

void GridAction::stop() {
    // Another action may have put its own grid on the node meanwhile, and a changed grid is a
    // result to keep.
    if (node_ && node_->grid() == grid_ && grid_->isUntouched()) node_->setGrid(nullptr);
}

namespace {

class FadeOutUpTiles : public TileGridAction {
public:
    // The tiles of a row all move alike, so one column does for any number.
    FadeOutUpTiles(float seconds, float rows) : TileGridAction(seconds, {1, rows}) {}

    Ref<Action> copy() const override { return make<FadeOutUpTiles>(duration(), gridSize().height); }

private:
    void apply(float progress) override {
        constexpr float kBand = 0.25f;  // the share of the height that is thinning at one time
        for (int row = 0; row < rows(); ++row) {
            // With 4 rows they begin at 0, 0.1875, 0.375 and 0.5625, and the last is gone at
            // 0.8125.
            const float begins = (1 - kBand) * row / rows();
            const float gone = std::clamp((progress - begins) / kBand, 0.0f, 1.0f);
            Tile tile = untouchedTile(0, row);
            const float inset = (tile.topLeft.y - tile.bottomLeft.y) * gone / 2;
            tile.bottomLeft.y = tile.bottomRight.y += inset;
            tile.topLeft.y = tile.topRight.y -= inset;
            setTile(0, row, gone < 1 ? tile : Tile());
        }
    }
};

class SplitRows : public TileGridAction {
public:
    SplitRows(float seconds, float rows) : TileGridAction(seconds, {1, rows}) {}

    Ref<Action> copy() const override { return make<SplitRows>(duration(), gridSize().height); }

private:
    void apply(float progress) override {
        for (int row = 0; row < rows(); ++row) {
            const auto [a, b, c, d] = untouchedTile(0, row);
            // At progress 1 a row has moved by the whole length from a to b, odd rows one way and
            // even rows the other.
            const Point3 shift = (b - a) * (row % 2 ? progress : -progress);
            setTile(0, row, {a + shift, b + shift, c + shift, d + shift});
        }
    }
};

class TurnOffTiles : public TileGridAction {
public:
    TurnOffTiles(float seconds, Size gridSize, uint32_t seed) : TileGridAction(seconds, gridSize), seed_(seed) {}

    Ref<Action> copy() const override { return make<TurnOffTiles>(duration(), gridSize(), seed_); }

    void start(Node& target) override {
        TileGridAction::start(target);
        // The grid may differ from the size asked for, so the tiles are counted only once it
        // exists. Refilling the list before the shuffle gives the same order on every run with one
        // seed.
        order_.resize(size_t(columns()) * rows());
        std::iota(order_.begin(), order_.end(), 0);
        std::shuffle(order_.begin(), order_.end(), std::mt19937(seed_));
    }

private:
    void apply(float progress) override {
        const float turnedOff = progress * order_.size();
        // Of 10 tiles at progress 0.25, turnedOff is 2.5, so the first two in the order are
        // hidden. With 3 rows, number 7 is column 2, row 1.
        for (size_t i = 0; i < order_.size(); ++i) showTile(order_[i] / rows(), order_[i] % rows(), i + 1 > turnedOff);
    }

    uint32_t seed_;
    std::vector<int> order_;
};

}  // namespace

Ref<Action> actions::fadeOutUpTiles(float seconds, Size gridSize) {
    return make<FadeOutUpTiles>(seconds, gridSize.height);
}

Ref<Action> actions::splitRows(float seconds, int rows) { return make<SplitRows>(seconds, rows); }

Ref<Action> actions::turnOffTiles(float seconds, Size gridSize, uint32_t seed) {
    return make<TurnOffTiles>(seconds, gridSize, seed);
}

}  // namespace engine
