/*
 * Turns the written notes of effects and music into WAV files and a property list that names them.
 * Elements are read in order: voices are collected, and each sound's lines are completed from
 * their voice and then from the sound itself. Only after that are the sounds turned into scores
 * and synthesised in parallel, with the completed XML as the cache key. The list is put together
 * last, since an effect's duration is known only from its finished wave.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "SoundsSynthesiser.h"
#include "Text.h"

namespace assets {
namespace {

// Part of the cache key. The rest of the key is the sound's XML, which does not change with the
// code, so a change to how sounds are made needs a new text here or old waves may be reused.
constexpr std::string_view kVersion = "sounds 2";
// Music shares group 0, a sound may ask for 1 to 99, and effects without a group are numbered from
// 100, so these ranges cannot meet.
constexpr int kMusicGroup = 0, kFirstOwnGroup = 100;
constexpr double kLongest = 300;

/// A number that shapes notes or a whole sound.
struct Setting {
    std::string_view name;
    double otherwise, least, most;
};

// An attribute must be listed here or in kTexts, or checkAttributes() refuses it. The fallbacks of
// "hold", "loop" and "group" go unused, because those three are read with Element::number()
// directly.
constexpr Setting kSettings[] = {
    {"at", 0, 0, kLongest},
    {"from", 0, 0, kLongest},
    {"to", kLongest, 0, kLongest},
    {"step", 0.08, 0.005, 30},
    {"hold", 0, 0, 30},
    {"octave", 0, -3, 3},
    {"gain", 1, 0, 10},
    {"pan", 0, -1, 1},
    {"attack", 0.008, 0.003, 10},
    {"decay", 0.1, 0.005, 100},
    {"release", 0.3, 0.01, 10},
    {"glide", 0, -36, 36},
    {"glideTime", 0.05, 0.001, 10},
    {"chorus", 0, 0, 50},
    {"noise", 0, 0, 1.5},
    {"loudness", -19, -60, -6},
    {"space", 0.2, 0, 1},
    {"room", 0.6, 0.1, 10},
    {"loop", 0, 1, kLongest},
    {"group", 0, 1, kFirstOwnGroup - 1},
};
constexpr std::string_view kTexts[] = {"name", "voice", "notes", "pattern", "partials"};

const Setting* findSetting(std::string_view name) {
    const auto* found =
        std::find_if(std::begin(kSettings), std::end(kSettings), [&](auto& s) { return s.name == name; });
    return found == std::end(kSettings) ? nullptr : found;
}

void checkAttributes(const Element& element) {
    for (const auto& [name, text] : element.attributes) {
        if (const Setting* setting = findSetting(name)) {
            const double value = element.number(name);
            if (value < setting->least || value > setting->most) {
                element.fail(inQuotes(name) + " must be from " + toText(setting->least) + " to " +
                             toText(setting->most));
            }
        } else if (std::find(std::begin(kTexts), std::end(kTexts), name) == std::end(kTexts)) {
            element.fail("unknown attribute " + inQuotes(name));
        }
    }
}

// The name must be one from kSettings: findSetting() gives null for others, and the result is used
// unchecked.
double setting(const Element& element, std::string_view name) {
    return element.number(name, findSetting(name)->otherwise);
}

// Fills only the gaps, so whoever is inherited from first wins. With gain 0.5 on the line, 0.8 on
// the voice and 2 on the sound, the line keeps 0.5.
void inherit(Element& element, const Element& from) {
    for (const auto& [name, value] : from.attributes) {
        if (!element.find(name)) element.set(name, value);
    }
}

/// Bar lines are only for the reader.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        if (word != "|") result.push_back(word);
    }
    return result;
}

/// There are no sharps or flats, which keeps all sounds in one key.
double frequencyOf(std::string_view note, const Element& line) {
    // A letter's position is its distance from C in semitones, with blanks where the black keys
    // are: C is 0, E is 4, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    if (note.size() != 2 || kScale.find(note[0]) == kScale.npos || note[1] < '1' || note[1] > '7') {
        line.fail(inQuotes(note) + " is no note from C1 to B7");
    }
    // For "C5" this is 0 - 9 + 12 = 3 semitones above A4, so 440 * 2^(3/12), or about 523 hertz.
    // The octave setting then shifts it by whole or partial octaves.
    const int aboveA4 = int(kScale.find(note[0])) - int(kScale.find('A')) + 12 * (note[1] - '4');
    return 440 * std::exp2(aboveA4 / 12.0 + setting(line, "octave"));
}

/// Calls `play(word, index, steps)` for each word that is no rest, with the steps for which it is held.
template <class Play>
void forEachHeld(const std::vector<std::string>& words, Play play) {
    for (size_t i = 0, end; i < words.size(); i = end) {
        // In "C4 - . E4" the word C4 is played at index 0 for 2 steps, the rest is passed over,
        // and E4 comes at index 3 for 1 step. A "-" with nothing before it is handed to `play` as
        // a word, where both users refuse it.
        for (end = i + 1; end < words.size() && words[end] == "-";) ++end;
        if (words[i] != ".") play(words[i], i, end - i);
    }
}

void addLine(Score& score, const Element& line) {
    const auto get = [&](std::string_view name) { return setting(line, name); };
    // One note serves as the mould for the whole line. `add` changes its frequency, start and hold
    // before each copy goes into the score.
    Note note{.gain = get("gain"),
              .pan = get("pan"),
              .attack = get("attack"),
              .decay = get("decay"),
              .release = get("release"),
              .glide = get("glide"),
              .glideTime = get("glideTime"),
              .chorus = get("chorus"),
              .noise = get("noise")};
    for (const std::string& word : words(line.get("partials", "1"))) {
        const auto strength = toNumber(word);
        if (!strength) line.fail(inQuotes(word) + " is no strength of a harmonic");
        note.partials.push_back(*strength);
    }
    const auto add = [&](std::string_view pitch, double start, double length) {
        note.frequency = frequencyOf(pitch, line);
        note.start = get("at") + start;
        // A "hold" on the line, its voice or the sound replaces the length that follows from the
        // steps.
        note.hold = line.number("hold", length);
        // The window is measured on the sound's own clock, with `at` already added. A note at
        // `from` is kept and one at `to` is left out.
        if (note.start >= get("from") && note.start < get("to")) score.notes.push_back(note);
    };

    const double step = get("step");
    const auto pattern = words(line.get("pattern"));
    forEachHeld(words(line.require("notes")), [&](const std::string& word, size_t index, size_t steps) {
        const auto chord = split(word, '+');
        // Without a pattern all notes of the chord start together, and the loop over the empty
        // pattern below does nothing.
        if (pattern.empty()) {
            for (const auto pitch : chord) add(pitch, index * step, steps * step);
        }
        forEachHeld(pattern, [&](const std::string& place, size_t beat, size_t beats) {
            // Digits count from 1. A "0" wraps to a huge unsigned number, so the one comparison
            // with the chord's size refuses it as well.
            const size_t member = place[0] - '1';
            if (place.size() != 1 || member >= chord.size()) line.fail(word + " has no note " + inQuotes(place));
            // The pattern runs once through the time for which the chord is held. With step 0.2,
            // "C4+E4+G4 -" lasts 0.4 seconds, so each beat of "1 2 3 2" lasts 0.1.
            const double beatLength = steps * step / pattern.size();
            add(chord[member], index * step + beat * beatLength, beats * beatLength);
        });
    });
}

using Voices = std::map<std::string, Element>;

/// Writes into each line of a sound what it takes from its voice and from the sound.
void completeLines(Element& sound, const Voices& voices) {
    for (Element& line : sound.children) {
        if (line.name != "play") sound.fail("a sound holds only <play> elements");
        checkAttributes(line);
        const auto voice = voices.find(line.require("voice"));
        if (voice == voices.end()) line.fail("unknown voice " + inQuotes(line.get("voice")));
        // The voice comes before the sound, so its values take precedence over the sound's.
        inherit(line, voice->second);
        inherit(line, sound);
    }
}

Score scoreOf(const Element& sound) {
    // Only music loops. A loop of 0 makes synthesise() trim the tail instead.
    Score score{.loop = sound.name == "music" ? sound.number("loop") : 0,
                .loudness = setting(sound, "loudness"),
                .space = setting(sound, "space"),
                .room = setting(sound, "room")};
    for (const Element& line : sound.children) addLine(score, line);
    if (score.notes.empty()) sound.fail("the sound has no notes");
    return score;
}

std::string listEntry(const std::string& file, bool isMusic, int group, double seconds) {
    return "<dict><key>name</key><string>" + escapeXml(file) + "</string><key>duration</key><real>" + toText(seconds) +
           "</real><key>group</key><integer>" + std::to_string(group) + "</integer><key>behavior</key><integer>" +
           (isMusic ? "0" : "1") + "</integer><key>loop</key>" + (isMusic ? "<true/>" : "<false/>") + "</dict>\n";
}

}  // namespace

void buildSounds(Build& build) {
    Voices voices;
    std::vector<Element> sounds;
    for (const Path& file : build.sources("sounds", ".xml")) {
        for (Element& element : build.expand(file).children) {
            checkAttributes(element);
            if (element.name == "voice") {
                if (!voices.emplace(element.require("name"), element).second)
                    element.fail("the voice is defined twice");
            } else if (element.name == "effect" || element.name == "music") {
                // The voice must already have been read, so voices have to stand before the sounds
                // that use them. Copying their values into the lines also puts them into the cache
                // key, so a changed voice changes the key of its sounds.
                completeLines(element, voices);
                sounds.push_back(std::move(element));
            } else {
                element.fail("expected <voice>, <effect> or <music>");
            }
        }
    }
    // Without sounds not even the list is written.
    if (sounds.empty()) return;

    // Sized beforehand so that each job writes its own slot, which also keeps the list in source
    // order.
    std::vector<std::string> entries(sounds.size());
    inParallel(sounds.size(), [&](size_t i) {
        const Element& sound = sounds[i];
        const std::string file = "Audio/" + sound.require("name") + ".wav";
        const std::string wave =
            build.cached(std::string(kVersion) + toXml(sound), [&] { return synthesise(scoreOf(sound)); });
        build.output(file, wave, sound.place);
        const bool isMusic = sound.name == "music";
        // The index runs over music and effects alike: an effect that is third among the sounds
        // gets 102.
        const int group = isMusic ? kMusicGroup : int(sound.number("group", kFirstOwnGroup + i));
        entries[i] = listEntry(file, isMusic, group, secondsOf(wave));
    });

    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>audios</key><array>\n";
    for (const std::string& entry : entries) list += entry;
    build.output("Audio/audio_info.plist", list + "</array></dict></plist>\n", sounds.front().place);
}

}  // namespace assets
