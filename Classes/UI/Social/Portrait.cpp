/*
 * Turns a head id into a picture's file name, empty if the table names none.
 */
#include "UI/Social/Portrait.h"

#include "Common/Diagnostics.h"
#include "SourceCtrl/SourceCtrl.h"

std::string Portrait_GetPortrait(int headId, bool large) {
    constexpr int kDefaultHead = -1;
    constexpr std::string_view kSmallPrefix = "Small";
    if (headId == kDefaultHead) return "SmallCommand53.png";

    const std::string& stem = tables().FindAttribute(Table::HeadPortrait, headId, "ImageFileName");
    if (stem.empty()) return {};
    const std::string small = stem + ".png";
    // Cuts five characters: "SmallA.png" becomes "A.png". The default head returns earlier, so it
    // stays small.
    return large ? small.substr(kSmallPrefix.size()) : small;
}

void Portrait_PopUp(engine::Node*) { notBuilt("Portrait_PopUp"); }

bool Portrait_Show() {
    notBuilt("Portrait_Show");
    return false;
}
