#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Shader.h"

namespace engine {

class Grid;
class Touch;
struct Camera;

/// Whether a removed node's timers and actions, and its descendants', end or only pause.
enum class Cleanup : bool { No, Yes };

/// A member of the scene graph: a coordinate space with children, timers and actions. A node is
/// "running" while it is part of the scene on stage.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    /// The second step of construction, for set-up that makes virtual calls or can fail. See createAndInit().
    virtual bool init() { return true; }

    // Placement. The anchor, a fraction of the content size, is the point that sits at the
    // position and about which the node is scaled and turned.

    Point position() const { return position_; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    Point anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    /// A node that ignores its anchor is positioned by its lower-left corner, but still scaled and turned about it.
    bool ignoresAnchor() const { return ignoresAnchor_; }
    void setIgnoresAnchor(bool ignores);

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    /// Degrees, clockwise. Turning the two axes by different angles shears the node.
    float rotation() const { return rotation_.x; }
    float rotationX() const { return rotation_.x; }
    float rotationY() const { return rotation_.y; }
    void setRotation(float degrees);
    void setRotationX(float degrees);
    void setRotationY(float degrees);

    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool areAncestorsVisible() const;

    // Coordinates. The world is the window's design area.

    const Matrix& toParentMatrix() const;
    Matrix toWorldMatrix() const;
    Point toWorld(Point local) const;
    /// A node squeezed flat has no such place; it answers with one far outside itself.
    Point toLocal(Point world) const;
    Point toLocal(const Touch& touch) const;
    /// The upright box around the content, in the parent's space and in the world.
    Rect boundingBox() const;
    Rect worldBox() const;

    // The tree. Children are kept in drawing order: by z-order, then by arrival. Those with a
    // negative z-order are drawn behind their parent.

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with that tag.
    Node* childByTag(int tag) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// A child that has another parent leaves it first, without clean-up. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// A removed node lives at least to the end of the frame, so it may be the one whose code is running.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    // Life on stage. An override calls the base's.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    /// Ends the timers and actions of the node and its descendants.
    virtual void cleanup();

    // Drawing.

    /// Draws the node and its children under the renderer's matrix. Hidden children are visited too
    /// and return at once. A visit may change the tree, and may happen outside a frame.
    virtual void visit();
    /// Draws the node alone, in its own space.
    virtual void draw() {}

    /// Null is the standard shader.
    Shader* shader() const { return shader_; }
    void setShader(Shader* shader) { shader_ = shader; }

    /// Tilts the node and its children in perspective. Only drawing is affected, not coordinates or touches.
    void setCamera(const Camera& camera);
    void restoreCamera();

    /// The grid through which the node and its children are shown, if any. See GridAction.
    Grid* grid() const { return grid_; }
    void setGrid(Grid* grid);

    // Timers and actions. They stand still off stage, and between pause() and resume() or the next entry.

    bool isPaused() const override { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Called every frame after scheduleUpdate().
    virtual void update(float /*seconds*/) {}
    void scheduleUpdate() { schedule(&Node::update, 0); }
    void unscheduleUpdate() { unschedule(&Node::update); }

    template <class T>
    void schedule(void (T::*tick)(float), float interval) {
        scheduler().every(interval, {static_cast<T*>(this), tick});
    }
    template <class T>
    void scheduleOnce(void (T::*tick)(float), float delay) {
        scheduler().once(delay, {static_cast<T*>(this), tick});
    }
    template <class T>
    void unschedule(void (T::*tick)(float)) {
        scheduler().cancel(this, Scheduler::Tick::selectorOf(tick));
    }
    template <class T>
    bool isScheduled(void (T::*tick)(float)) const {
        return scheduler().isArmed(this, Scheduler::Tick::selectorOf(tick));
    }
    void unscheduleAll() { scheduler().cancelAll(this); }

    /// A null action is ignored.
    void runAction(Ref<Action> action);
    void stopAction(const Action* action);
    /// Several actions may share a tag; these two mean the oldest.
    Action* actionByTag(int tag) const;
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    size_t actionCount() const;
    /// The sum of all relative moves so far, by which a move to a place makes room for them.
    Point drift() const { return drift_; }
    void addDrift(Point offset) { drift_ += offset; }

protected:
    /// The part of a visit that happens in the node's own space: its children and draw(), in order.
    virtual void drawTree();

private:
    void insertChild(Ref<Node> child);
    /// Visits the child at `index`, unless this pass already has, and gives the index to go on from.
    size_t visitChild(size_t index, uint64_t pass);
    /// Run the hooks, which may remove the node before they call the base's.
    void enter();
    void leave();

    Point position_, anchor_, scale_{1, 1}, rotation_, drift_;
    Size contentSize_;
    mutable Matrix toParent_{1};
    mutable bool moved_ = true;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool leaving_ = false;
    bool paused_ = true;
    uint64_t visitedInPass_ = 0;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Shader> shader_;
    Ref<Grid> grid_;
    std::unique_ptr<Camera> camera_;
};

}  // namespace engine
