/*
 * Fills a layout with an item, a hull or a resource. setInfo() stores what to show and marks the
 * data dirty; updateData() then sets the frame, labels and mark and asks for the picture, which
 * loadImageCallback() puts in once its texture is there. initLayout() must have found the controls
 * first. The small and middle icons share this code and differ in their Style.
 */
#include "Common/Widgets/SIconItem.h"

#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

struct ItemIcon::Style {
    const char* layout;
    Size size;
    const char* frame;
    const char* cardFrame;
    float pictureScale, hullScale;
    int resources;  ///< how many of kResourcePictures it knows
    bool showsCount;

    static const Style kSmall, kMiddle;
};

const ItemIcon::Style ItemIcon::Style::kSmall{
    "SIconItem.xml", {95, 88}, "headframe_01.png", "cmnd_type_small_frame_%d.png", 0.5f, 0.71425f, 8, false};
const ItemIcon::Style ItemIcon::Style::kMiddle{
    "SIconItemMiddle.xml", {160, 152}, "item_back1_01.png", "cmnd_type_middle_frame_%d.png", 1, 1, 7, true};

namespace {

// The index is the resource id, so the order matters. Style::resources must not exceed the length,
// as pictureName() has no other upper limit.
constexpr const char* kResourcePictures[] = {
    "resource_metal_big",    "resource_he3_big", "resource_gold_big", "resource_mallpoint_big",
    "resource_vouchers_big", "Props37",          "Props39",           "Props979",
};

}  // namespace

SIconItem::SIconItem(int priority) : ItemIcon(Style::kSmall, priority) {}

SIconItemMiddle::SIconItemMiddle(int priority) : ItemIcon(Style::kMiddle, priority) {}

ItemIcon::ItemIcon(const Style& style, int priority) : SFileNode(style.layout, priority), style_(style) {
    setContentSize(style.size);
}

ItemIcon::ItemIcon() : ItemIcon(Style::kSmall, kDialogPriority) {}

bool ItemIcon::initLayout() {
    if (!SFileNode::initLayout()) return false;
    frame_ = control<Sprite>("10");
    picture_ = control<Sprite>("1");
    mark_ = control("2");
    level_ = control<Label>("3");
    count_ = control<Label>("4");
    starGroup_ = control("11");
    stars_ = control<Label>("11/1");
    // Forgets the last path, so that the next updateData() treats the picture as changed for the
    // newly found sprite.
    picturePath_.clear();
    return true;
}

void ItemIcon::setInfo(int id, int kind, bool marked) {
    id_ = id;
    kind_ = kind == kItem || kind == kHull ? Kind(kind) : kResource;
    marked_ = marked;
    setDataDirty(true);
}

void ItemIcon::updateData() {
    if (!frame_) return;
    // Hidden and emptied first, because showItemDetails() below turns on just what the item has.
    starGroup_->setVisible(false);
    level_->setVisible(false);
    count_->setText("");
    mark_->setVisible(marked_ && id_ != kNothing);
    frame_->setFrame(QylUtils::createIconSprite(kind_ == kItem && id_ != kNothing ? showItemDetails() : style_.frame));

    const std::string name = pictureName(), path = name.empty() ? "" : name + ".png";
    // An unchanged path keeps the picture up while it is asked for again; a new one must not show
    // the old picture.
    if (std::exchange(picturePath_, path) != path) picture_->setFrame(nullptr);
    picture_->setScale(kind_ == kHull ? style_.hullScale : style_.pictureScale);
    if (path.empty()) return;
    // By the time the texture arrives the icon may show something else, so an answer for an old
    // path is ignored.
    textures().loadAsync(path, {this, [this, path](Texture*) {
                                    if (path == picturePath_) loadImageCallback();
                                }});
}

std::string ItemIcon::showItemDetails() {
    const PropertyMap& item = tables().FindPropertyMapBySecond(Table::Props, id_);
    if (const int count = item.integer("Num"); style_.showsCount && count > 0) count_->setText(concat(count));

    const int stars = SourceCtrl::getStarLevel(id_);
    if (stars <= 0) return style_.frame;
    if (!SourceCtrl::isCard(id_)) {
        level_->setText(concat("Lv.", stars));
        level_->setVisible(true);
        return style_.frame;
    }
    stars_->setText(concat(stars));
    starGroup_->setVisible(true);
    const int type = tables().FindPropertyMapBySecond(Table::Commander, item.integer("SkillID")).integer("Type");
    // Type 3 gives a card frame number of 2; without a type the plain frame stays.
    return type > 0 ? formatText(style_.cardFrame, type - 1) : style_.frame;
}

std::string ItemIcon::pictureName() const {
    if (id_ < 0) return {};
    if (kind_ == kItem) return tables().FindAttributeBySecond(Table::Props, id_, "ImageFileName");
    if (kind_ == kHull) return tables().FindAttributeBySecond(Table::ShipBody, id_, "ImageFile1");
    // Id 7 has a picture in the small size, which knows 8, but none in the middle one, which knows
    // 7.
    return id_ < style_.resources ? kResourcePictures[id_] : "";
}

void ItemIcon::loadImageCallback() { picture_->setFrame(QylUtils::createIconSprite(picturePath_)); }
