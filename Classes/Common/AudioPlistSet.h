#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Common/Sound.h"

namespace engine {
class Value;
}

/// A sound's file and the rules for playing it.
struct SAudioMeta {
    static constexpr int kEffectBehavior = 1;

    Sound id = Sound::None;
    std::string name;
    int group = -1;    ///< sounds of one group stop each other
    int behavior = 0;  ///< anything but kEffectBehavior is music
    bool loop = false;
    bool SBP = true;  ///< whether this music may replace that of another group
    float duration = 0;

    void reest() { *this = {}; }
    bool isValid() const { return !name.empty(); }
    bool isEffect() const { return behavior == kEffectBehavior; }
};

/// Ties a sound to its file's name, without folder and extension.
struct SAudioIDMapping {
    Sound id;
    std::string_view name;

    bool operator==(std::string_view baseName) const { return name == baseName; }
};

/// The sound table, read from a property list.
class AudioPlistSet {
public:
    AudioPlistSet() = default;
    explicit AudioPlistSet(const char* path) { parse(path); }

    void parse(const char* path);
    void parseAudioMeta(const engine::Value& entry);

    /// The entry in the lowest group that has the sound, or one that is not valid.
    const SAudioMeta& getAudioMeta(Sound id) const;
    bool isAudioExist(Sound id) const;
    bool isAudioInGroup(int group, Sound id) const;
    bool isAudioInSameGroup(Sound a, Sound b) const;

    static Sound mapNameToAudioID(std::string_view path);
    /// What follows the last '/'; empty for a path without one.
    static std::string_view extractAudioName(std::string_view path);
    static std::string_view cutAudioExtension(std::string_view name);

private:
    std::map<int, std::map<Sound, SAudioMeta>> groups_;
};
