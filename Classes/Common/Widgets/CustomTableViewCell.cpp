#include "Common/Widgets/CustomTableViewCell.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "engine/scene/Sprite.h"

CustomTableViewCell::CustomTableViewCell(std::string_view picture)
    : picture_(picture.empty() ? engine::create<engine::Sprite>() : QylUtils::createSprite(picture)) {
    picture_->setAnchor({});
    addChild(picture_);
}

void CustomTableViewCell::setOpacity(int opacity) {
    picture_->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}
