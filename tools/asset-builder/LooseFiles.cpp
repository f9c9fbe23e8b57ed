/*
 * Carries sources that need no packing into the output. Maps and particles pass through template
 * expansion, side by side and by way of the cache, while plain files and fonts are copied byte for
 * byte. A source's path below its folder becomes its output name, so moving or renaming a source
 * renames the asset too.
 */
#include "LooseFiles.h"

namespace assets {

namespace {

constexpr std::pair<const char*, const char*> kFonts[] = {
    {"fonts/MagistralC.ttf", ORVANTA_FONT_REGULAR},
    {"fonts/DroidSans.ttf", ORVANTA_FONT_REGULAR},
    {"fonts/Bank Gothic Light BT.ttf", ORVANTA_FONT_BOLD},
    {"fonts/Fallback.ttf", ORVANTA_FONT_CJK},
};

std::string nameBelow(const Build& build, std::string_view folder, const Path& file) {
    return file.lexically_relative(build.folders().sources / folder);
}

void expandAll(Build& build, std::string_view folder, std::string_view extension, const std::string& prefix) {
    const auto files = build.sources(folder, extension);
    inParallel(files.size(), [&](size_t index) {
        const auto& file = files[index];
        const auto xml = build.cached("xml " + build.fingerprint(file), [&] { return toDocument(build.expand(file)); });
        build.output(prefix + nameBelow(build, folder, file), xml, {file});
    });
}

}  // namespace

void buildLooseFiles(Build& build) {
    expandAll(build, "maps", ".tmx", "Map/");
    expandAll(build, "particles", ".plist", "particle/");
    for (const auto& file : build.sources("files")) {
        const auto name = nameBelow(build, "files", file), bytes = readFile(file);
        build.output(name, bytes, {file});
        // The same bytes go out twice: "menu_en" also becomes "menu_zh". The test looks at the end
        // of the whole name, so "menu_en.txt" gets no twin.
        if (name.ends_with("_en")) build.output(name.substr(0, name.rfind('_')) + "_zh", bytes, {file});
    }
    for (const auto& [name, face] : kFonts) build.output(name, readFile(face), {face});
}

}  // namespace assets
