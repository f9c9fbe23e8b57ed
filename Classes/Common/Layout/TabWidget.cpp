/*
 * Switches a tabbed dialog between page controllers. A tapped toggle's tag becomes a tab index,
 * and setTab() moves the toggles, hides the old page and enters the new one. Pages work on
 * controls in the dialog's own layout through a weak pointer to the dialog. Hooks may call
 * setTab() from within, so the code checks tab_ again after running them.
 */
#include "Common/Layout/TabWidget.h"

#include <algorithm>

#include "Common/Layout/DialogHost.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "engine/core/Strings.h"

using namespace engine;

PageWidget::PageWidget(int index, SDialogBase* dialog, std::string_view rootPath) : index_(index), dialog_(dialog) {
    root_ = findControl(rootPath);
    if (root_) root_->setVisible(false);
}

Node* PageWidget::findControl(std::string_view path, const Node* start) const {
    return dialog_ && !path.empty() ? dialog_->FindControl(path, start) : nullptr;
}

const LayoutHost& PageWidget::host() const { return dialog_ ? *dialog_ : *create<SDialogBase>(); }

void PageWidget::setVisible(bool visible) {
    if (!root_) return;
    // Set before enter(), so that a nested setVisible(false) can overwrite it and win.
    shown_ = visible;
    if (visible) enter();
    root_->setVisible(shown_);  // enter() may have had the page hidden again
    if (!visible) exit();
}

void TabWidget::initTabButtons(int firstTag, int count, int parentTag) {
    tabButtons_.clear();
    // With firstTag 10, count 3 and parentTag 4 the paths are "4/10", "4/11" and "4/12".
    for (int tag = firstTag; tag < firstTag + count; ++tag) {
        auto* button =
            optionalControl<SScale9ToggleButton>(parentTag == kNone ? concat(tag) : concat(parentTag, '/', tag));
        if (!button) continue;
        tabButtons_[tagId2TabIdx(tag)] = button;
        button->setTapFunc({this, &TabWidget::onTabBtnClick});
    }
}

void TabWidget::addPage(PageWidget* page, int index) {
    if (!page) return;
    // The reference keeps the old page alive until the check below, which leaves it a child if
    // another tab still uses it.
    const Ref<PageWidget> replaced = std::exchange(pages_[index == kNone ? page->getIndex() : index], page);
    const auto showsReplaced = [&](const auto& entry) { return entry.second == replaced; };
    if (std::none_of(pages_.begin(), pages_.end(), showsReplaced)) removeChild(replaced);
    if (!page->parent()) addChild(page);
}

void TabWidget::connectCloseBtnCallback(std::string_view path) {
    if (!path.empty() && FindControl(path)) onTap(path, &TabWidget::onDialogClose);
}

void TabWidget::connectReturnBtnCallback(std::string_view path) {
    Node* button = path.empty() ? nullptr : FindControl(path);
    if (!button) return;
    button->setVisible(DialogHost::current().hasBackDialog());
    onTap(path, &TabWidget::onReturnBtnClick);
}

void TabWidget::setTab(int index) {
    // With three buttons, 5 becomes 2 and -1 becomes 0. The clamp relies on tab indices that run
    // from 0 without gaps.
    if (!tabButtons_.empty()) index = std::min(index, static_cast<int>(tabButtons_.size()) - 1);
    index = std::max(index, 0);
    previousTab_ = std::exchange(tab_, index);

    // Off comes before on, since for the current tab both are the same button, which must end up
    // on.
    if (auto* button = tabButton(previousTab_)) button->setToggleIndex(0);
    if (auto* button = tabButton(tab_)) button->setToggleIndex(1);
    if (previousTab_ != tab_) hidePage(previousTab_);
    const Ref<PageWidget> page = currentPage();
    // A hook in hidePage() that chose another tab has already shown its page, so this outer call
    // stops.
    if (!page || tab_ != index) return;
    page->setVisible(true);
    if (tab_ == index) afterShowPage(page);
}

void TabWidget::onTabBtnClick(Node* sender) {
    if (sender) setTab(tagId2TabIdx(sender->tag()));
}

void TabWidget::afterShowPage(PageWidget* page) {
    if (page) page->updatePageData(tab_);
}

void TabWidget::hidePage(int index) {
    if (const Ref<PageWidget> page = pageAt(index)) {
        beforHidePage(page);
        page->setVisible(false);
    }
}

PageWidget* TabWidget::pageAt(int index) const {
    const auto found = pages_.find(index);
    return found != pages_.end() ? found->second.get() : nullptr;
}

SScale9ToggleButton* TabWidget::tabButton(int index) const {
    const auto found = tabButtons_.find(index);
    return found != tabButtons_.end() ? found->second.get() : nullptr;
}

void TabWidget::clearCacheData() {
    if (const Ref<PageWidget> page = currentPage()) {
        beforHidePage(page);
        page->exit();
    }
    // With no page filed under kNone, a later onExit() does not exit the page a second time.
    tab_ = previousTab_ = kNone;
}

void TabWidget::onExit() {
    hidePage(tab_);
    SDialogBase::onExit();
}

void TabWidget::visit() {
    SDialogBase::visit();
    for (const auto& [index, page] : pages_) Ref(page)->visit();
}
