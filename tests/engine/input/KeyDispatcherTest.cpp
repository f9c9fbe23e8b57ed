/*
 * Checks who hears the back and menu keys. Listeners on the stage write to a shared journal, and
 * each `heard()` gives only what was added since the last one. Keys go to the layers in the order
 * in which they were registered, and none of them keeps a key from the others.
 */
#include "tests/support/InputTest.h"

using namespace engine;

namespace {

using KeyTest = InputTest;

TEST_F(KeyTest, EveryLayerOnStageWithItsKeysOnHearsOnce) {
    const Ref<Listener> first = targeted("first"), second = targeted("second");
    first->setKeysEnabled(true);
    keys().dispatch(Key::Back);
    EXPECT_EQ(heard(), "first back, second back");

    // Switching keys on while off the stage registers nothing yet. The layer joins when it is
    // added again, now behind the second one.
    first->removeFromParent();
    first->setKeysEnabled(true);
    second->setKeysEnabled(false);
    keys().dispatch(Key::Back);
    EXPECT_EQ(heard(), "");

    second->setKeysEnabled(true);
    stage().addChild(first);
    keys().dispatch(Key::Menu);
    EXPECT_EQ(heard(), "second menu, first menu");
}

TEST_F(KeyTest, LayersMayComeAndGoDuringAKey) {
    // Runs while the first layer is hearing the key. The second is gone before its turn, and the
    // newcomer has to wait for the next key.
    targeted("first")->next = [&] {
        stage().removeAllChildren();
        targeted("newcomer");
    };
    targeted("second");
    keys().dispatch(Key::Back);
    EXPECT_EQ(heard(), "first back");
    keys().dispatch(Key::Back);
    EXPECT_EQ(heard(), "newcomer back");
}

}  // namespace
