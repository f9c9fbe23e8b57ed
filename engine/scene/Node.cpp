/*
 * Keeps the tree of nodes consistent while they are placed, moved between parents, brought on and
 * off stage and drawn. Parents own their children through Refs, and children point back with a
 * bare pointer. Entering, leaving and visiting call overridable hooks that may change the tree, so
 * these walks go over copies or check again where a node stands after each call. Placement is
 * gathered into a matrix that is cached per node and rebuilt on demand, whereas world matrices are
 * multiplied up the parents each time. Actions live in a shared runner, to which the node only
 * forwards.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Grid.h"
#include "engine/render/Renderer.h"
#include "engine/render/Transform.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

constexpr Point kNowhere{-1e7, -1e7};

/// The x axis after a clockwise turn.
Point direction(float degrees) {
    if (degrees == 0) return {1, 0};
    return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through a Ref held elsewhere, and its back pointer must not
    // dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Point position) {
    position_ = position;
    moved_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    moved_ = true;
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
    moved_ = true;
}

void Node::setIgnoresAnchor(bool ignores) {
    ignoresAnchor_ = ignores;
    moved_ = true;
}

void Node::setScale(float scale) {
    scale_ = {scale, scale};
    moved_ = true;
}

void Node::setScaleX(float scale) {
    scale_.x = scale;
    moved_ = true;
}

void Node::setScaleY(float scale) {
    scale_.y = scale;
    moved_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = {degrees, degrees};
    moved_ = true;
}

void Node::setRotationX(float degrees) {
    rotation_.x = degrees;
    moved_ = true;
}

void Node::setRotationY(float degrees) {
    rotation_.y = degrees;
    moved_ = true;
}

bool Node::areAncestorsVisible() const { return !parent_ || (parent_->isVisible() && parent_->areAncestorsVisible()); }

// Builds the matrix only after a setter has raised moved_, so any new setter that affects
// placement must raise it too.
const Matrix& Node::toParentMatrix() const {
    if (!std::exchange(moved_, false)) return toParent_;
    // The y rotation turns the x axis and the x rotation turns the y axis; equal angles keep them
    // at right angles.
    const Point across = direction(rotation_.y) * scale_.x;
    const Point turned = direction(rotation_.x);
    const Point up = Point(-turned.y, turned.x) * scale_.y;
    const Point pivot = anchorInPoints();
    // Moves the anchor point back onto the position after scaling. With a pivot of {50,25} and a
    // scale of 2 the shift is {-100,-50}, or {-50,-25} for a node that ignores its anchor.
    const Point shift = (ignoresAnchor_ ? pivot : Point()) - across * pivot.x - up * pivot.y;
    toParent_[0] = {across.x, across.y, 0, 0};
    toParent_[1] = {up.x, up.y, 0, 0};
    toParent_[3] = {position_.x + shift.x, position_.y + shift.y, 0, 1};
    return toParent_;
}

Matrix Node::toWorldMatrix() const { return parent_ ? parent_->toWorldMatrix() * toParentMatrix() : toParentMatrix(); }

Point Node::toWorld(Point local) const { return transformed(toWorldMatrix(), local); }

Point Node::toLocal(Point world) const {
    const Point local = transformed(glm::inverse(toWorldMatrix()), world);
    // Inverting a flat matrix gives infinities or values that are not numbers. Both fail these
    // comparisons, which is why they ask for "less than" and not for "too large".
    return std::abs(local.x) < -kNowhere.x && std::abs(local.y) < -kNowhere.y ? local : kNowhere;
}

Point Node::toLocal(const Touch& touch) const { return toLocal(touch.location()); }

Rect Node::boundingBox() const { return boxAround(toParentMatrix(), {{}, contentSize_}); }

Rect Node::worldBox() const { return boxAround(toWorldMatrix(), {{}, contentSize_}); }

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// Relies on the children being sorted by z-order. A newcomer goes behind its equals in the list: a
// 0 added to -1, 0, 0, 3 lands just before the 3.
void Node::insertChild(Ref<Node> child) {
    const auto place = std::partition_point(children_.begin(), children_.end(),
                                            [&](const auto& other) { return other->zOrder_ <= child->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
    // Erasing may drop the last other reference, so this one keeps the node alive until it is
    // back. It then counts as the latest arrival of its z-order, and no stage hooks run.
    const Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertChild(self);
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // The walk starts at this node itself, so adding a node to itself is refused as well.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child) return log::error("A node cannot become its own descendant");
    }
    const Ref<Node> held = child;
    child->removeFromParent(Cleanup::No);
    // Leaving the old parent runs exit hooks, and one of them may have put the child somewhere
    // else.
    if (child->parent_) return log::error("A node took another parent while it was being moved");
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(held);
    // Entering comes last, so that the hooks find the child in its place with its parent, tag and
    // z-order set.
    if (running_ && !child->running_) child->enter();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    pool::add(child);
    // If an exit hook removes the child again, the inner call finds it already leaving, skips the
    // hooks and detaches it. This call then sees the changed parent and stops.
    child->leave();
    if (cleanup == Cleanup::Yes) child->cleanup();
    // The hooks above still see their parent, and may themselves have moved the child.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    // Looked up only now, because the hooks may have shifted the list.
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (const auto& child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::enter() {
    onEnter();
    // A hook that removed the node before calling the base's onEnter() did so while it was not yet
    // running, so leave() had nothing to do then. The base has since marked it running, and that
    // is undone here.
    if (!parent_ || !parent_->running_) leave();
}

void Node::leave() {
    if (!running_ || std::exchange(leaving_, true)) return;
    onExit();
    leaving_ = false;
}

void Node::onEnter() {
    // Set before the children enter, since enter() sends a child straight off again if its parent
    // is not running.
    running_ = true;
    paused_ = false;
    for (const auto& child : std::vector(children_)) {
        // Checked for each child, because an earlier one's hook may have moved this one or taken
        // the parent off stage.
        if (running_ && child->parent_ == this && !child->running_) child->enter();
    }
}

void Node::onExit() {
    running_ = false;
    paused_ = true;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->leave();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanup();
}

void Node::visit() {
    if (!visible_) return;
    Renderer& drawing = renderer();  // looked up once, since every node of every frame comes here
    const MatrixScope scope(drawing);
    drawing.multiply(toParentMatrix());
    // Multiplied after the node's own placement, so the tilt happens in the node's space and about
    // its anchor.
    if (camera_) drawing.multiply(camera_->matrix(anchorInPoints()));
    if (grid_) return grid_->draw([this] { drawTree(); });
    drawTree();
}

void Node::setCamera(const Camera& camera) { camera_ = std::make_unique<Camera>(camera); }

void Node::restoreCamera() { camera_.reset(); }

void Node::setGrid(Grid* grid) { grid_ = grid; }

// Every call takes a fresh number from a counter shared by all nodes, and a child is stamped with
// the number when visited. That lets the second loop begin at index 0 and pass over the children
// already drawn behind the node.
void Node::drawTree() {
    static uint64_t passes = 0;
    const uint64_t pass = ++passes;
    for (size_t i = 0; i < children_.size() && children_[i]->zOrder_ < 0;) i = visitChild(i, pass);
    draw();
    for (size_t i = 0; i < children_.size();) i = visitChild(i, pass);
}

size_t Node::visitChild(size_t index, uint64_t pass) {
    const Ref<Node> child = children_[index];
    // Suppose B, in A, B, C, removes A during its visit. Index 1 now holds C, so the walk restarts
    // at 0, skips B by its stamp and goes on to C.
    if (std::exchange(child->visitedInPass_, pass) != pass) child->visit();
    // When the visit has shifted the children, start over to find those that are left.
    return index < children_.size() && children_[index] == child ? index + 1 : 0;
}

void Node::runAction(Ref<Action> action) { actionRunner().run(*this, std::move(action)); }

void Node::stopAction(const Action* action) { actionRunner().stop(action); }

Action* Node::actionByTag(int tag) const { return actionRunner().find(*this, tag); }

void Node::stopAllActions() { actionRunner().stopAll(*this); }

size_t Node::actionCount() const { return actionRunner().count(*this); }

}  // namespace engine
