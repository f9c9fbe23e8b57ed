/*
 * Builds one cell of the portrait list and finds the picture for an id. RegisterUI uses the same
 * lookup for its preview, so cell and preview agree.
 */
#include "App/RegisterUIIconItem.h"

#include "Common/QylUtils.h"
#include "UI/Social/Portrait.h"
#include "engine/scene/Sprite.h"

RegisterUIIconItem* RegisterUIIconItem::create() {
    constexpr engine::Size kSize{136, 136};
    auto* cell = engine::create<RegisterUIIconItem>();
    if (!cell->initWithFrameNamePrefix("item_back1")) return nullptr;
    cell->setContentSize(kSize);
    return cell;
}

engine::SpriteFrame* RegisterUIIconItem::picture(int portraitId) {
    // The random id has no portrait of its own, so it is caught before the lookup.
    const bool random = portraitId == RANDOM_PORTRAIT_ID;
    return QylUtils::createIconSprite(random ? kRandomPortraitImage : Portrait_GetPortrait(portraitId, false));
}

bool RegisterUIIconItem::initLayout() {
    if (!SScale9ToggleButtonItemBase::initLayout()) return false;
    icon_ = control<engine::Sprite>("1");
    return true;
}

void RegisterUIIconItem::updateData() {
    if (icon_) icon_->setFrame(picture(tag()));
}
