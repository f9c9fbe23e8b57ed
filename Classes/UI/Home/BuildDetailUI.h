#pragma once

#include "Common/Layout/SFileNode.h"
#include "SourceCtrl/BuildingKind.h"

namespace engine {
class Sprite;
}

class BuildInfoItemUI;
class RichTextLabel;

/// The build list's pop-up about one kind. It shows and hides its parent, and loads when it is first shown.
class BuildDetailUI : public SFileNode {
public:
    BuildDetailUI();
    ~BuildDetailUI() override;

    void setUIActive(bool active);
    BuildingKind getID() const { return kind_; }
    void setID(BuildingKind kind) { kind_ = kind; }
    void setTitle(std::string title) { title_ = std::move(title); }
    /// Rich text.
    void setComment(std::string comment) { comment_ = std::move(comment); }
    void setIconName(std::string file, engine::Point offset);
    /// The card that it tells about, until it is closed.
    BuildInfoItemUI* getItemPtn() const { return card_; }
    void setItemPtn(BuildInfoItemUI* card) { card_ = card; }

    bool initLayout() override;
    void updateData() override;

private:
    void onUIClose();

    engine::Ref<engine::Label> titleLabel_;
    engine::Ref<RichTextLabel> commentLabel_;
    engine::Ref<engine::Sprite> picture_;
    engine::Weak<BuildInfoItemUI> card_;
    BuildingKind kind_{};
    std::string title_, comment_, pictureFile_;
    engine::Point picturePlace_, pictureOffset_;
};
