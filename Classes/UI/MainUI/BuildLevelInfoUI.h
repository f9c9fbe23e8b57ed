#pragma once

#include "Common/Layout/SDialogBase.h"

/// A read-only panel about one building at one level. The caller fills it and then adds it to the HUD.
class BuildLevelInfoUI : public SDialogBase {
public:
    BuildLevelInfoUI();
    ~BuildLevelInfoUI() override;

    /// Removes the panel that is open. Null when the layout cannot be loaded.
    static BuildLevelInfoUI* create();
    static void destroyUI();
    /// Null when none is open.
    static BuildLevelInfoUI* getInstance() { return s_pDialog; }

    /// The id is the caller's own, and is not shown.
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    void setTitle(std::string title) { title_ = std::move(title); }
    void setComment(std::string comment) { comment_ = std::move(comment); }
    void setIconName(std::string name) { iconName_ = std::move(name); }
    void setLevel(int level) { level_ = level; }

    void showDiaog() { setVisible(true); }
    /// Shows what has been set. Entering the stage does so too.
    void updateDisplay();
    void onEnter() override;

private:
    void afterInit() override;
    void onUIClose() { destroyUI(); }

    static engine::Weak<BuildLevelInfoUI> s_pDialog;

    engine::Ref<engine::Label> titleLabel_, commentLabel_, levelLabel_;
    engine::Ref<engine::Sprite> picture_;
    std::string title_, comment_, iconName_;
    int id_ = 0, level_ = 0;
};
