#include "Common/AudioPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"

using engine::audio;
using engine::settings;

namespace {

constexpr const char* kSoundTable = "Audio/audio_info.plist";
constexpr std::string_view kMusicEnabledKey = "EnableMusic", kEffectEnabledKey = "EnableEffect";
constexpr std::string_view kMusicVolumeKey = "MusicVolume", kEffectVolumeKey = "EffectVolume";
constexpr float kDefaultVolume = 0.5f;
constexpr engine::Audio::Handle kMusicChannel = -1;

AudioPlayer* instance = nullptr;

}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    if (!instance) {
        instance = new AudioPlayer;
        instance->initData();
    }
    return instance;
}

void AudioPlayer::destory() { delete std::exchange(instance, nullptr); }

void AudioPlayer::initData() {
    table_ = AudioPlistSet(kSoundTable);
    loadAudioSetting();
}

void AudioPlayer::loadAudioSetting() {
    setMusicEnabled(settings().getBool(kMusicEnabledKey, true));
    setEffectEnabled(settings().getBool(kEffectEnabledKey, true));
    setMusicVolume(settings().getFloat(kMusicVolumeKey, kDefaultVolume));
    setEffectVolume(settings().getFloat(kEffectVolumeKey, kDefaultVolume));
}

void AudioPlayer::play(Sound sound) {
    const SAudioMeta& meta = table_.getAudioMeta(sound);
    if (sound == Sound::None || !meta.isValid()) return;
    stopSameGroupAudio(sound);
    if (meta.isEffect()) {
        if (effectEnabled_ && !effectsMuted_) playing_[sound] = audio().playEffect(meta.name, meta.loop);
    } else if (musicEnabled_ && (meta.SBP || !isMusicPlaying())) {
        audio().playMusic(meta.name, meta.loop);
        playing_[sound] = kMusicChannel;
    }
}

void AudioPlayer::stop(Sound sound) {
    const auto entry = playing_.extract(sound);
    if (!entry) return;
    paused_.erase(sound);
    entry.mapped() == kMusicChannel ? audio().stopMusic() : audio().stopEffect(entry.mapped());
}

void AudioPlayer::stopSameGroupAudio(Sound sound) {
    for (auto next = playing_.begin(); next != playing_.end();) {
        const Sound other = (next++)->first;
        if (table_.isAudioInSameGroup(sound, other)) stop(other);
    }
}

void AudioPlayer::stopMusic() {
    paused_.clear();
    forEachPlaying(Kind::Music, &AudioPlayer::stop);
    audio().stopMusic();
}

void AudioPlayer::stopAllEffect() {
    paused_.clear();
    forEachPlaying(Kind::Effect, &AudioPlayer::stop);
}

void AudioPlayer::stopAll() { forEachPlaying(Kind::Any, &AudioPlayer::stop); }

void AudioPlayer::pause(Sound sound) {
    const auto entry = playing_.find(sound);
    if (entry == playing_.end()) return;
    paused_.insert(sound);
    entry->second == kMusicChannel ? audio().pauseMusic() : audio().pauseEffect(entry->second);
}

void AudioPlayer::resume(Sound sound) {
    if (!paused_.erase(sound)) return;
    const auto handle = playing_.at(sound);
    handle == kMusicChannel ? audio().resumeMusic() : audio().resumeEffect(handle);
}

void AudioPlayer::forEachPlaying(Kind kind, void (AudioPlayer::*action)(Sound)) {
    for (auto next = playing_.begin(); next != playing_.end();) {
        const auto [sound, handle] = *next++;  // the action may remove the entry
        if (kind == Kind::Any || (kind == Kind::Music) == (handle == kMusicChannel)) (this->*action)(sound);
    }
}

bool AudioPlayer::isAudioPlaying(Sound sound) const {
    const auto entry = playing_.find(sound);
    return entry != playing_.end() && (entry->second != kMusicChannel || isMusicPlaying());
}

bool AudioPlayer::isMusicPlaying() const { return audio().isMusicPlaying(); }

void AudioPlayer::setMusicEnabled(bool enabled) {
    musicEnabled_ = enabled;
    settings().setBool(kMusicEnabledKey, enabled);
    if (!enabled) stopMusic();
}

void AudioPlayer::setEffectEnabled(bool enabled) {
    effectEnabled_ = enabled;
    settings().setBool(kEffectEnabledKey, enabled);
    if (!enabled) stopAllEffect();
}

float AudioPlayer::getMusicVolume() const { return audio().musicVolume(); }

float AudioPlayer::getEffectVolume() const { return audio().effectVolume(); }

void AudioPlayer::setMusicVolume(float volume) {
    musicVolume_ = volume;
    settings().setFloat(kMusicVolumeKey, volume);
    duckMusic(musicCeiling_);
}

void AudioPlayer::setEffectVolume(float volume) {
    settings().setFloat(kEffectVolumeKey, volume);
    audio().setEffectVolume(volume);
}

void AudioPlayer::duckMusic(float ceiling) {
    musicCeiling_ = ceiling;
    audio().setMusicVolume(std::min(musicVolume_, ceiling));
}

void AudioPlayer::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    if (muted) forEachPlaying(Kind::Effect, &AudioPlayer::stop);
}
