/*
 * Checks the node tree's drawing order, coordinates, tag lookup, entry and exit, and timers, with
 * emphasis on hooks that change the tree while it is being walked. A probe node counts each step
 * and runs a hook ahead of the base class's own work, so a test can add, remove or reorder nodes
 * at that moment and read the counts afterwards.
 */
#include "engine/scene/Layer.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

/// Runs a hook, the first time only, ahead of each of its base's steps.
struct Probe : Node {
    std::function<void()> entering, exiting, drawing;
    int entries = 0, exits = 0, draws = 0, updates = 0;

    static void fire(std::function<void()>& hook) {
        // The hook is emptied before it runs, so a change that triggers the same step again does
        // not run it twice.
        if (const auto once = std::exchange(hook, {})) once();
    }
    void onEnter() override {
        ++entries;
        fire(entering);
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        fire(exiting);
        Node::onExit();
    }
    void draw() override {
        ++draws;
        fire(drawing);
    }
    void update(float) override { ++updates; }
};

using NodeTest = StageTest;

TEST_F(NodeTest, DrawingGoesByZOrderThenArrivalWithNegativesBehindTheParent) {
    const auto bar = [](Color color, int width) { return create<ColorLayer>(withAlpha(color, 255), Size(width, 10)); };
    auto* parent = bar(kRed, 30);
    auto* top = bar(kWhite, 10);
    stage().addChild(parent);
    parent->addChild(bar(kGreen, 20), 1);
    parent->addChild(top, 1);
    parent->addChild(bar(kBlue, 40), -1);
    const Screen screen = look();
    EXPECT_EQ(screen.at(5, 5), kWhite);
    EXPECT_EQ(screen.at(15, 5), kGreen);
    EXPECT_EQ(screen.at(25, 5), kRed);
    EXPECT_EQ(screen.at(35, 5), kBlue);
    top->setZOrder(0);
    EXPECT_EQ(look().at(5, 5), kGreen);
}

TEST_F(NodeTest, CoordinatesAgreeWithThePixelsUnderTurnsAndMirroring) {
    auto* box = add<ColorLayer>(withAlpha(kRed, 255), Size(40, 20));
    // Makes the layer place itself by its anchor, so that with anchor 0 the turn and mirroring
    // pivot on its position.
    box->setIgnoresAnchor(false);
    box->setAnchor({0, 0});
    box->setPosition({100, 100});
    box->setScaleX(-2);
    box->setRotation(90);
    // Scaling puts the width at 0 to -80, and the clockwise quarter turn maps (x, y) to (y, -x),
    // giving 20 wide and 80 high.
    EXPECT_EQ(look().inkBox(), Rect(100, 100, 20, 80));
    EXPECT_THAT(box->toWorld({40, 20}), IsNear({120, 180}));
    EXPECT_THAT(box->toLocal(Point(120, 180)), IsNear({40, 20}));
    box->setScale(0);
    // A scale of 0 has no inverse, and the result must not look like a hit inside the box.
    EXPECT_FALSE(Rect(0, 0, 40, 20).contains(box->toLocal(Point(100, 100))));
}

TEST_F(NodeTest, TagLookupFindsTheFirstDirectChildOnly) {
    auto* parent = add<Node>();
    auto* untagged = create<Node>();
    parent->addChild(untagged);
    for (const int tag : {0, -999}) {
        // A grandchild with the wanted tag must not be found, nor the untagged child itself,
        // whichever of the two numbers is tried.
        untagged->addChild(create<Node>(), 0, tag);
        EXPECT_EQ(parent->childByTag(tag), nullptr) << tag;
        auto* first = create<Node>();
        parent->addChild(first, 0, tag);
        parent->addChild(create<Node>(), 0, tag);
        EXPECT_EQ(parent->childByTag(tag), first) << tag;
    }
}

TEST_F(NodeTest, AVisitOutsideAFrameDrawsAndTakesNothingFromTheNextFrame) {
    auto* probe = add<Probe>();
    probe->addChild(create<ColorLayer>(withAlpha(kRed, 255), Size(10, 10)));
    probe->setPosition({20, 30});
    frames();
    stage().visit();
    stage().visit();
    EXPECT_EQ(probe->draws, 3);
    probe->setPosition({50, 60});
    EXPECT_EQ(look().inkBox(), Rect(50, 60, 10, 10));
    EXPECT_EQ(probe->draws, 4);
}

TEST_F(NodeTest, EachChildIsDrawnOnceHoweverAVisitChangesTheTree) {
    const std::function<void(Node&, Node&)> changes[] = {
        [](Node& self, Node&) { self.removeFromParent(); },
        [](Node& self, Node& earlier) { earlier.removeFromParent(), self.removeFromParent(); },
        [](Node& self, Node&) { self.setZOrder(5); },
        [](Node& self, Node&) { self.setZOrder(-5); },
        [](Node&, Node& earlier) { earlier.setZOrder(5); },
    };
    for (const auto& change : changes) {
        stage().removeAllChildren();
        const Ref<Probe> a = add<Probe>(), b = add<Probe>(), c = add<Probe>();
        // By now a has been drawn and c has not, so a shifted list could skip c or repeat a or b.
        b->drawing = [&] { change(*b, *a); };
        frames();
        EXPECT_THAT((std::array{a->draws, b->draws, c->draws}), testing::Each(1)) << &change - changes;
    }
}

TEST_F(NodeTest, ChildrenAddedByADrawHookAreDrawnInThatFrame) {
    auto *parent = add<Probe>(), *old = create<Probe>(), *behind = create<Probe>(), *front = create<Probe>();
    parent->addChild(old, -1);
    // The parent draws after its negative children, so behind arrives when its turn has passed and
    // must be drawn without repeating old.
    parent->drawing = [&] { parent->addChild(behind, -2), parent->addChild(front); };
    frames();
    EXPECT_THAT((std::array{old->draws, behind->draws, front->draws}), testing::Each(1));
}

TEST_F(NodeTest, EntryAndExitStayPairedWhenTheHooksChangeTheTree) {
    auto* parent = create<Node>();
    auto *first = create<Probe>(), *dropped = create<Probe>(), *added = create<Probe>(), *shy = create<Probe>();
    for (Probe* child : {first, dropped, shy}) parent->addChild(child);
    // Runs while the parent is still entering its children: dropped goes before its turn and must
    // never enter, added must enter exactly once.
    first->entering = [&] { dropped->removeFromParent(), parent->addChild(added); };
    first->exiting = [&] { first->removeFromParent(); };
    shy->entering = [&] { shy->removeFromParent(); };
    stage().addChild(parent);
    EXPECT_TRUE(added->isRunning());
    EXPECT_FALSE(shy->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(dropped->entries + dropped->exits, 0);
    for (Probe* child : {first, added, shy}) EXPECT_EQ(std::pair(child->entries, child->exits), std::pair(1, 1));
}

TEST_F(NodeTest, TimersPauseOffStageAndEndWithCleanUp) {
    const Ref<Node> parent = add<Node>();
    auto* child = create<Probe>();
    parent->addChild(child);
    child->scheduleUpdate();
    const auto updatesAfterAFrame = [&] { return frames(), child->updates; };
    parent->setVisible(false);
    EXPECT_EQ(updatesAfterAFrame(), 1);
    parent->removeFromParent(Cleanup::No);
    // Without clean-up the timer is only held, and it goes on once the parent is back on stage.
    EXPECT_EQ(updatesAfterAFrame(), 1);
    stage().addChild(parent);
    EXPECT_EQ(updatesAfterAFrame(), 2);
    child->pause();
    EXPECT_EQ(updatesAfterAFrame(), 2);
    parent->removeFromParent();
    stage().addChild(parent);
    // This removal cleaned up, so coming back does not revive the timer.
    EXPECT_EQ(updatesAfterAFrame(), 2);
}

}  // namespace
}  // namespace engine
