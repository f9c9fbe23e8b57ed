#include "Common/AudioPlistSet.h"

#include <algorithm>

#include "Common/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"

namespace {

constexpr SAudioIDMapping kBaseNames[] = {
    {Sound::Close, "audio_close"},
    {Sound::Error, "audio_error"},
    {Sound::Popup, "EPopup"},
    {Sound::BattleMusic, "battle"},
    {Sound::Bomb, "EBomb"},
    {Sound::Commander, "ECommander"},
    {Sound::Cannon, "EConnon"},
    {Sound::Flak, "EFlack"},
    {Sound::Laser, "ELaser"},
    {Sound::Missile, "EMissile"},
    {Sound::Move, "EMove"},
    {Sound::ParticleBeam, "EParticle"},
    {Sound::Shield, "EShield"},
    {Sound::ShipBase, "EShipBase"},
    {Sound::ShipBlast, "EShipBlast"},
    {Sound::Thor, "EThor"},
    {Sound::GalaxyMusic, "galaxy"},
    {Sound::Click, "spell_accelerate"},
    {Sound::LuckyDraw, "ELuckDraw"},
    {Sound::OpenWindow, "EOpenWin"},
    {Sound::NewMail, "EInfo"},
    {Sound::Victory, "EBattleVictory"},
    {Sound::Defeat, "EBattleDefeat"},
    {Sound::Draw, "EBatttleDraw"},
    {Sound::Attack, "EAttackBtn"},
    {Sound::CloseWindow, "ECloseWin"},
    {Sound::BuildingMenu, "EPopBuildMenu"},
    {Sound::PlaceBuilding, "ECreateBuild"},
    {Sound::LiftBuilding, "EMoveBuild"},
    {Sound::ExpandChat, "EExpandChat"},
    {Sound::ShrinkChat, "EShrinkChat"},
    {Sound::PlaceBlocked, "EErrorBulid"},
    {Sound::Delete, "EDelItem"},
    {Sound::ProductionStarted, "EProduceShipStart"},
    {Sound::ProductionFinished, "EProduceShipCompleted"},
    {Sound::SelectBuildingCard, "ESelectBuildingCard"},
    {Sound::ConstructionStarted, "ECreatingBuilding"},
    {Sound::ConstructionFinished, "EBuildCompled"},
    {Sound::ResearchStarted, "ETechUpgradeStart"},
    {Sound::ResearchFinished, "ETechUpgradeCompled"},
    {Sound::InstanceMusic, "InstnBg"},
    {Sound::InstanceSwitch, "EInstnSwichSceen"},
    {Sound::InstanceClick, "EInstnClick"},
};
static_assert(std::size(kBaseNames) == kSoundCount);

/// Keeps the conversion of a group to an int defined.
constexpr float kLargestGroup = 2e9f;

}  // namespace

void AudioPlistSet::parse(const char* path) {
    if (!path) return;
    if (!engine::files().exists(path)) return reportMissing(AssetKind::File, path);
    const engine::Value list = engine::readPropertyList(path);
    for (const engine::Value& entry : list["audios"].items()) parseAudioMeta(entry);
}

void AudioPlistSet::parseAudioMeta(const engine::Value& entry) {
    if (!entry.has("name") || !entry.has("group") || !entry.has("behavior")) return;
    SAudioMeta meta;
    meta.name = entry["name"].text();
    meta.id = mapNameToAudioID(meta.name);
    meta.group = static_cast<int>(std::clamp(entry["group"].toFloat(), -kLargestGroup, kLargestGroup));
    meta.behavior = entry["behavior"].toInt();
    meta.loop = entry["loop"].toBool();
    if (entry.has("SBP")) meta.SBP = entry["SBP"].toBool();
    meta.duration = entry["duration"].toFloat();
    groups_[meta.group].emplace(meta.id, meta);
}

const SAudioMeta& AudioPlistSet::getAudioMeta(Sound id) const {
    for (const auto& [group, sounds] : groups_) {
        if (const auto found = sounds.find(id); found != sounds.end()) return found->second;
    }
    static const SAudioMeta none;
    return none;
}

bool AudioPlistSet::isAudioExist(Sound id) const { return isAudioInSameGroup(id, id); }

bool AudioPlistSet::isAudioInGroup(int group, Sound id) const {
    const auto found = groups_.find(group);
    return found != groups_.end() && found->second.contains(id);
}

bool AudioPlistSet::isAudioInSameGroup(Sound a, Sound b) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [&](const auto& group) { return group.second.contains(a) && group.second.contains(b); });
}

Sound AudioPlistSet::mapNameToAudioID(std::string_view path) {
    const auto* found =
        std::find(std::begin(kBaseNames), std::end(kBaseNames), cutAudioExtension(extractAudioName(path)));
    return found == std::end(kBaseNames) ? Sound::None : found->id;
}

std::string_view AudioPlistSet::extractAudioName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? std::string_view() : path.substr(slash + 1);
}

std::string_view AudioPlistSet::cutAudioExtension(std::string_view name) { return name.substr(0, name.rfind('.')); }
