#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

/// One music channel and many effects, for the main thread. Without an audio device everything runs
/// its course in silence. A missing or damaged sound is logged once and plays nothing.
/// Volumes run from 0 to 1.
class Audio {
public:
    /// Names one playing of an effect. Once that is over, using the handle does nothing.
    using Handle = int;
    static constexpr Handle kNoEffect = 0;

    Audio();
    ~Audio();

    /// Takes the place of the music before it.
    void playMusic(std::string_view name, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// A positive handle, or kNoEffect when the sound is unusable or too many are playing.
    Handle playEffect(std::string_view name, bool loop = false);
    void stopEffect(Handle effect);
    void pauseEffect(Handle effect);
    void resumeEffect(Handle effect);
    /// False while paused.
    bool isEffectPlaying(Handle effect) const;
    float effectVolume() const { return effectVolume_; }
    void setEffectVolume(float volume);

    /// Stops and forgets all sounds and gives the device back. The next sound opens it again.
    void close();

private:
    struct Mixer;

    /// Null when not even a silent device could be had.
    Mixer* mixer();
    void applyVolumes();

    std::unique_ptr<Mixer> mixer_;
    bool triedToOpen_ = false;
    Handle lastHandle_ = kNoEffect;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
};

inline Audio& audio() { return service<Audio>(); }

}  // namespace engine
