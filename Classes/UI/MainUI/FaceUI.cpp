#include "UI/MainUI/FaceUI.h"

#include "Common/Diagnostics.h"

FaceUI* FaceUI::create(std::string_view) {
    notBuilt("FaceUI::create");
    return nullptr;
}
