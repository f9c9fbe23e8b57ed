/*
 * Plays music and effects through SDL_mixer. The first sound opens the device through mixer(),
 * which falls back to a silent one; until then the other calls find no mixer_ and at most store a
 * volume. Each effect that plays gets a rising handle, noted against its channel, and later calls
 * on that effect look the channel up by it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1, kAllChannels = -1, kForever = -1;

struct FreeSound {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) return true;
    // Undoes the init above, so that only a successful open leaves a quit for ~Mixer() to do.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    log::info("No audio device, so the game is silent: ", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDevice();
    if (!opened) log::error("Cannot start the mixer: ", SDL_GetError());
    // Without this, a later try after close() would get the dummy driver again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

// NaN fails the comparison too and gives 0.
float validVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

/// The open device and the sounds loaded for it.
struct Audio::Mixer {
    std::unique_ptr<Mix_Music, FreeSound> music;
    StringMap<std::unique_ptr<Mix_Chunk, FreeSound>> effects;
    std::array<Handle, kEffectChannels> handles{};  ///< the latest effect on each channel
    std::set<std::string> reported;

    Mixer() { Mix_AllocateChannels(kEffectChannels); }
    ~Mixer() {
        // SDL_mixer's sounds have to be freed before it closes, and the members would only be
        // destroyed after this body.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void reportUnusable(const std::string& path) {
        if (!reported.insert(path).second) return;
        log::error("The sound ", path, files().exists(path) ? " is damaged" : " is missing");
    }

    static std::optional<int> channelOf(const std::unique_ptr<Mixer>& mixer, Handle effect) {
        // Unused channels hold kNoEffect, so a search for it would find one of them.
        if (!mixer || effect == kNoEffect) return std::nullopt;
        const auto found = std::find(mixer->handles.begin(), mixer->handles.end(), effect);
        if (found == mixer->handles.end()) return std::nullopt;
        return static_cast<int>(found - mixer->handles.begin());
    }
};

// Defined here, where Mixer is a complete type that the unique_ptr can delete.
Audio::Audio() = default;

Audio::~Audio() = default;

Audio::Mixer* Audio::mixer() {
    // The flag goes up before the try, so a failure is not repeated with every sound until close()
    // clears it. Volumes set earlier are applied once mixer_ exists.
    if (!std::exchange(triedToOpen_, true) && (openDevice() || openSilentDevice())) {
        mixer_ = std::make_unique<Mixer>();
        applyVolumes();
    }
    return mixer_.get();
}

void Audio::close() {
    mixer_.reset();
    triedToOpen_ = false;
}

void Audio::playMusic(std::string_view name, bool loop) {
    if (!mixer()) return;
    // Leaves the music null, so that a missing file is noticed below instead of the old piece
    // starting again.
    stopMusic();
    const std::string path = files().fullPath(name);
    auto& music = mixer_->music;
    if (files().exists(path)) music.reset(Mix_LoadMUS(path.c_str()));
    // Here 1 means once through, whereas Mix_PlayChannel() counts the repeats after the first, so
    // 0 plays once.
    if (!music || Mix_PlayMusic(music.get(), loop ? kForever : 1) != 0) mixer_->reportUnusable(path);
}

void Audio::stopMusic() {
    if (mixer_) mixer_->music.reset();
}

void Audio::pauseMusic() {
    if (mixer_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (mixer_) Mix_ResumeMusic();
}

// Paused music still counts as playing for SDL_mixer, so both are asked.
bool Audio::isMusicPlaying() const { return mixer_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

Audio::Handle Audio::playEffect(std::string_view name, bool loop) {
    if (!mixer()) return kNoEffect;
    const std::string path = files().fullPath(name);
    // Loaded effects stay until close(). An unusable one leaves a null entry, and the next call
    // tries the file again.
    auto& sound = mixer_->effects[path];
    if (!sound && files().exists(path)) sound.reset(Mix_LoadWAV(path.c_str()));
    if (!sound) {
        mixer_->reportUnusable(path);
        return kNoEffect;
    }
    const int channel = Mix_PlayChannel(kAnyChannel, sound.get(), loop ? kForever : 0);
    if (channel < 0) return kNoEffect;
    // Overwrites the handle of the effect that had this channel before, which from then on finds
    // no channel.
    return mixer_->handles[channel] = ++lastHandle_;
}

void Audio::stopEffect(Handle effect) {
    if (const auto channel = Mixer::channelOf(mixer_, effect)) Mix_HaltChannel(*channel);
}

void Audio::pauseEffect(Handle effect) {
    if (const auto channel = Mixer::channelOf(mixer_, effect)) Mix_Pause(*channel);
}

void Audio::resumeEffect(Handle effect) {
    if (const auto channel = Mixer::channelOf(mixer_, effect)) Mix_Resume(*channel);
}

bool Audio::isEffectPlaying(Handle effect) const {
    const auto channel = Mixer::channelOf(mixer_, effect);
    return channel && Mix_Playing(*channel) && !Mix_Paused(*channel);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = validVolume(volume);
    applyVolumes();
}

void Audio::setEffectVolume(float volume) {
    effectVolume_ = validVolume(volume);
    applyVolumes();
}

void Audio::applyVolumes() {
    if (!mixer_) return;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(kAllChannels, mixerVolume(effectVolume_));
}

}  // namespace engine
