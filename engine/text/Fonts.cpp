/*
 * Resolves font names through two caches. byName_ remembers the answer for a name, failures
 * included, and byPath_ owns the faces, so that several names can share one.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

void Fonts::addAlias(std::string_view name, std::string_view file) {
    aliases_[std::string(name)] = file;
    // Drops the remembered answer, or the new alias would have no effect on a name already looked
    // up.
    byName_.erase(std::string(name));
}

const Font* Fonts::find(std::string_view name) {
    if (const Font* font = lookUp(name)) return font;
    if (const Font* font = lookUp(default_)) return font;
    return fallback();
}

// Keeps byPath_, since labels hold plain pointers to its fonts.
void Fonts::reset() {
    default_.clear();
    fallback_.clear();
    aliases_.clear();
    byName_.clear();
}

const Font* Fonts::lookUp(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
    // Remembering null as well avoids a repeated search and log line for each label with that
    // name.
    return byName_.emplace(name, search(name)).first->second;
}

const Font* Fonts::search(std::string_view name) {
    const auto alias = aliases_.find(name);
    const std::string file(alias == aliases_.end() ? name : alias->second);
    // The first file that exists decides, even if it turns out to be damaged.
    for (const std::string& candidate : {file, file + ".ttf", "fonts/" + file, "fonts/" + file + ".ttf"}) {
        if (files().exists(candidate)) return load(files().fullPath(candidate));
    }
    // Callers name system families that nobody ships. Only a font that was set up is a fault to miss.
    if (alias != aliases_.end() || name == default_ || name == fallback_ || default_.empty()) {
        log::error("Missing font: ", file);
    } else {
        log::info("Unknown font, using the default: ", name);
    }
    return nullptr;
}

const Font* Fonts::load(const std::string& path) {
    std::unique_ptr<Font>& font = byPath_[path];
    // An unreadable file counts as empty bytes, which parse() refuses.
    if (!font) font = Font::parse(files().read(path).value_or(""));
    if (!font) log::error("Damaged font: ", path);
    return font.get();
}

}  // namespace engine
