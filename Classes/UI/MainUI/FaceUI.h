#pragma once

#include <optional>
#include <string>

#include "engine/scene/Layer.h"

class SMessage;
struct MSG_RESP_CONSORTIAPROCLAIM;
struct MSG_RESP_PLAYERRESOURCE;
struct MSG_RESP_USERINFO;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The HUD's block that shows whose planet is on screen. It hangs from its position, its top-left
/// corner: the portrait is 72 square about (66, -60), under the frame, and the level is at (104, -144).
class FaceUI : public engine::Layer {
public:
    static FaceUI* create(std::string_view frameName);
    virtual bool initWithFrameName(std::string_view frameName);

    /// Asks who owns that galaxy, and shows them.
    void updateHead(int galaxyId);
    void setHead(int portraitId);
    /// Until the player has chosen a portrait, every image shows as the unknown one.
    void setHead(const std::string& image);
    /// From 0.
    void setLevel(int level);

    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kNone = -1;

    void onFaceClick();
    void onHeadPortraitChanged(const SMessage& message);
    void onRespPLAYERRESOURCE(const MSG_RESP_PLAYERRESOURCE& resources);
    void onRespUserInfo(const MSG_RESP_USERINFO& profile);
    void onRespCopsInfo(const MSG_RESP_CONSORTIAPROCLAIM& corps);
    void showCorpsBadge(int corpsId);

    engine::Ref<engine::Sprite> portrait_;
    engine::Ref<engine::Label> level_;
    int shownGalaxyId = kNone;
    int shownKind = 0;
    int awaitedCorpsId = kNone;
    std::optional<int> shownLevel;
};
