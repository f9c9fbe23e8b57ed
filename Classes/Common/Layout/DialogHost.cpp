#include "Common/Layout/DialogHost.h"

namespace {

DialogHost* made = nullptr;

class NoHost final : public DialogHost {
public:
    NoHost() : DialogHost(false) {}
    void closeDialog() override {}
    void changeBackDialog() override {}
    bool hasBackDialog() const override { return false; }
};

}  // namespace

DialogHost::DialogHost(bool takeOver) {
    if (takeOver) made = this;
}

DialogHost::~DialogHost() {
    // A host that was already replaced must not clear its successor.
    if (made == this) made = nullptr;
}

DialogHost& DialogHost::current() {
    static NoHost none;
    return made ? *made : none;
}
