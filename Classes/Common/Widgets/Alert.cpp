#include "Common/Widgets/Alert.h"

#include "Common/Diagnostics.h"
#include "Common/LocalizedString.h"

Alert* Alert::getInstance() { return &engine::service<Alert>(); }

void Alert::show(std::string_view text) {
    text_ = text;
    notBuilt("Alert::show");
}

void toast(std::string_view key) { Alert::getInstance()->show(LocalizedString(key)); }
