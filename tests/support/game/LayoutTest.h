#pragma once

#include "Common/Layout/LayoutManager.h"
#include "Common/Widgets/TouchPriority.h"
#include "tests/support/game/GameTest.h"

/// The pooled tree of a layout that is written in the test. Reports call it "test.xml".
inline engine::Node* buildLayout(std::string_view xml, int priority = kDialogPriority) {
    return LayoutManager::shareLayoutManager().LoadFromText(xml, "test.xml", priority);
}

/// A stage with the interface's sheets, on which a test shows layouts of its own.
class LayoutTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadSheets();
    }

    /// Builds a layout and puts it on the stage, in place of the last one. Null when it yields no T.
    template <class T = engine::Node>
    T* show(std::string_view xml, int priority = kDialogPriority) {
        if (root_) root_->removeFromParent();
        root_ = buildLayout(xml, priority);
        stage().addChild(root_);
        return dynamic_cast<T*>(root_.get());
    }

    /// The control at a path of the layout that is shown. Null when there is no T.
    template <class T = engine::Node>
    T* at(std::string_view path) const {
        return dynamic_cast<T*>(LayoutManager::GetChildByID(path, root_));
    }

private:
    engine::Weak<engine::Node> root_;
};
