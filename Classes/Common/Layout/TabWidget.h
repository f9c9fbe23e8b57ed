#pragma once

#include <map>

#include "Common/Layout/SDialogBase.h"
#include "Net/Messages.h"

class SScale9ToggleButton;

/// The controller of one page of a TabWidget. Its controls belong to the dialog's layout, below one root.
class PageWidget : public engine::Node {
public:
    /// The control at `rootPath` starts hidden. A page without one is never entered.
    PageWidget(int index, SDialogBase* dialog, std::string_view rootPath = {});

    int getIndex() const { return index_; }

    virtual void enter() = 0;
    virtual void exit() = 0;
    /// Follows each enter() that a tab causes.
    virtual void updatePageData(int /*tab*/) {}
    virtual void restoreState() {}

    /// Null when there is none.
    engine::Node* findControl(std::string_view path, const engine::Node* start = nullptr) const;
    engine::Node* findPageChild(std::string_view path) const { return findControl(path, root_); }
    /// A control below the page's root that the layout must have. See LayoutHost::control().
    template <class T = engine::Node>
    T* control(std::string_view path) const {
        return host().control<T>(path, root_);
    }

    void registerNetMessage(int id, const MessageHandler& handler) { observeMessage(id, handler); }
    void unregisterNetMessage(int id) { ignoreMessage(this, id); }

    /// Enters and shows the root, or hides it and exits. The page's own visibility stays.
    void setVisible(bool visible) override;
    /// A page draws nothing. An override runs at least once a frame, whichever tab is selected.
    void visit() override {}

protected:
    SDialogBase* dialog() const { return dialog_; }
    engine::Node* rootControl() const { return root_; }

private:
    /// The dialog or, for a page that has outlived it, a blank one.
    const LayoutHost& host() const;

    int index_;
    bool shown_ = false;
    engine::Weak<SDialogBase> dialog_;
    engine::Ref<engine::Node> root_;
};

/// A dialog with a row of tabs and a page for each. Leaving the stage hides the page, so a subclass
/// selects a tab each time it enters.
class TabWidget : public SDialogBase {
public:
    static constexpr int kNone = -1;

    using SDialogBase::SDialogBase;

    /// The tabs are the toggles with `count` tags from `firstTag` on, below the root or its child `parentTag`.
    void initTabButtons(int firstTag, int count, int parentTag = kNone);
    /// Without an index the page's own counts. One page may serve several tabs.
    void addPage(PageWidget* page, int index = kNone);
    void connectCloseBtnCallback(std::string_view path);
    /// The button shows if there is a dialog to go back to now.
    void connectReturnBtnCallback(std::string_view path);

    /// An index out of range means the nearest tab. Selecting the current tab enters its page again.
    /// A page's hooks may select another tab, which then wins.
    virtual void setTab(int index);
    int getTab() const { return tab_; }
    int getPreviousTab() const { return previousTab_; }
    PageWidget* currentPage() const { return pageAt(tab_); }

    virtual int tagId2TabIdx(int tag) = 0;
    virtual int tabIdx2TagId(int index) = 0;
    virtual int tagId2PageIdx(int tag) = 0;
    virtual int pageIdx2TabId(int index) = 0;

    void onTabBtnClick(engine::Node* sender);
    void onReturnBtnClick() { onReturnBtnClickImpl(); }

    void registerNetMessage(int id, const MessageHandler& handler) { observeMessage(id, handler); }
    void unregisterNetMessage(int id) { ignoreMessage(this, id); }

    void clearCacheData() override;
    void onExit() override;
    void visit() override;

protected:
    virtual void beforHidePage(PageWidget*) {}
    virtual void afterShowPage(PageWidget* page);
    virtual void onReturnBtnClickImpl() { onDialogReturn(); }

    /// Leaves the page as it is.
    void forgetTab() { tab_ = previousTab_ = kNone; }
    /// Null where there is none.
    PageWidget* pageAt(int index) const;
    SScale9ToggleButton* tabButton(int index) const;

private:
    void hidePage(int index);

    std::map<int, engine::Ref<PageWidget>> pages_;
    std::map<int, engine::Ref<SScale9ToggleButton>> tabButtons_;
    int tab_ = kNone, previousTab_ = kNone;
};
