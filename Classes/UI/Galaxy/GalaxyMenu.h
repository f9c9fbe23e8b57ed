#pragma once

#include <array>

#include "Common/Layout/SFileNode.h"
#include "UI/Galaxy/GalaxyMenuRules.h"

class GalaxyGrid;
class SButton;

/// The ring of keys that opens on a tapped galaxy of the map. It lies in the map above the cells, so it
/// scrolls with them, and closes at the next touch of the map. The map makes one and keeps it.
///
/// The map fills its cells again whenever it likes, so the menu copies what it needs of the cell's
/// record as it opens, and never reads the cell again.
class GalaxyMenu : public SFileNode {
public:
    using Mode = GalaxyMenuMode;

    GalaxyMenu();
    ~GalaxyMenu() override;

    /// With its layout loaded; null when the layout cannot be.
    static GalaxyMenu* create();
    bool initLayout() override;

    void showPopMenu(GalaxyGrid* cell, Mode mode);
    /// Gives the chat strip its room back. Nothing when the menu is hidden.
    void hidePopMenu();

    void onExit() override;

    /// What it was opened on.
    int galaxyId() const { return galaxyId_; }
    const MSG_RESP_MAPAREA_TMP& record() const { return record_; }

private:
    /// The keys, in the order of their captions in the layout.
    enum KeyIndex : size_t { kEnter, kView, kSend, kFriend, kRules, kMail, kKeyCount };

    void initPopMenu(Mode mode);
    void applyRules(Mode mode);
    void showKey(KeyIndex key, bool shown);
    void enableKey(KeyIndex key, bool enabled);

    void onClickView();
    void onClickMail();
    void onClickEnter();
    void onClickEnter2();
    void onClickSend();
    void onClickSend2();
    void onClickAddFriend();
    void onClickRules();
    /// Visits the galaxy, or goes home when it is the home.
    void enter(Mode mode);

    int galaxyId_ = -1;
    std::string ownerName_;
    int ownerPlayerId_ = -1;
    bool fightRunning_ = false;
    int recordGalaxyId_ = -1;
    /// As it was when the menu opened.
    MSG_RESP_MAPAREA_TMP record_{};
    engine::Weak<GalaxyGrid> cell_;

    std::array<engine::Ref<SButton>, kKeyCount> keys_;
    std::array<engine::Ref<engine::Node>, kKeyCount> captions_;
};
