#pragma once

#include <map>
#include <set>

#include "Common/AudioPlistSet.h"

/// Plays the game's sounds, keeps those of one group from overlapping, and stores the player's
/// switches and volumes. For the main thread.
class AudioPlayer {
public:
    static AudioPlayer* getInstance();
    static void destory();

    void initData();
    void loadAudioSetting();

    /// Any value is safe: one that the sound table lacks does nothing.
    void play(Sound sound);

    void stop(Sound sound);
    void stopSameGroupAudio(Sound sound);
    void stopMusic();
    void stopAllEffect();
    void stopAll();

    void pause(Sound sound);
    void pauseMusic() { forEachPlaying(Kind::Music, &AudioPlayer::pause); }
    void pauseAllEffect() { forEachPlaying(Kind::Effect, &AudioPlayer::pause); }
    void pauseAll() { forEachPlaying(Kind::Any, &AudioPlayer::pause); }

    void resume(Sound sound);
    void resumeMusic() { forEachPlaying(Kind::Music, &AudioPlayer::resume); }
    void resumeAllEffect() { forEachPlaying(Kind::Effect, &AudioPlayer::resume); }
    void resumeAll() { forEachPlaying(Kind::Any, &AudioPlayer::resume); }

    /// An effect counts as playing until it is stopped, even when it has run out.
    bool isAudioPlaying(Sound sound) const;
    bool isMusicPlaying() const;

    bool isMusicEnabled() const { return musicEnabled_; }
    bool isEffectEnabled() const { return effectEnabled_; }
    /// Switching on starts nothing.
    void setMusicEnabled(bool enabled);
    void setEffectEnabled(bool enabled);

    /// The volumes that are heard now, from 0 to 1.
    float getMusicVolume() const;
    float getEffectVolume() const;
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);

    /// Holds the music at or below that volume until unduckMusic(), leaving the player's setting alone.
    void duckMusic(float ceiling);
    void unduckMusic() { duckMusic(1); }
    /// Silences the effects, as while the game is in the background, leaving the player's setting alone.
    void setEffectsMuted(bool muted);

private:
    enum class Kind { Music, Effect, Any };

    AudioPlayer() = default;
    void forEachPlaying(Kind kind, void (AudioPlayer::*action)(Sound));

    AudioPlistSet table_;
    std::map<Sound, int> playing_;  ///< with an effect's handle, or the mark of the one music channel
    std::set<Sound> paused_;
    bool musicEnabled_ = false;
    bool effectEnabled_ = true;
    bool effectsMuted_ = false;
    float musicVolume_ = 1;
    float musicCeiling_ = 1;
};
