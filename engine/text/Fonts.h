#pragma once

#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "engine/text/Font.h"

namespace engine {

/// Finds fonts by name. A face, once loaded, stays for the rest of the run.
class Fonts {
public:
    void addAlias(std::string_view name, std::string_view file);
    /// The font that stands in for one that is unknown or damaged.
    void setDefault(std::string_view name) { default_ = name; }
    /// The font for the characters that another lacks, such as Chinese ones.
    void setFallback(std::string_view name) { fallback_ = name; }

    /// The name, or the file that it is an alias of, is tried as it is and with ".ttf", then both
    /// under "fonts/". Failing that it is logged, once, and the default or else the fallback stands
    /// in, as it does quietly for an empty name. Null when there is no font at all.
    const Font* find(std::string_view name);
    const Font* fallback() { return lookUp(fallback_); }

    /// Forgets the aliases, the default, the fallback and what every name was found to mean.
    void reset();

private:
    const Font* lookUp(std::string_view name);
    const Font* search(std::string_view name);
    const Font* load(const std::string& path);

    std::string default_, fallback_;
    StringMap<std::string> aliases_;
    StringMap<const Font*> byName_;
    StringMap<std::unique_ptr<Font>> byPath_;
};

inline Fonts& fonts() { return service<Fonts>(); }

}  // namespace engine
