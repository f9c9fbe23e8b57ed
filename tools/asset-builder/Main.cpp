/*
 * Runs the asset builder from the command line. Folder options are read first and decide the
 * folders that the Build is made with; what is left of the arguments chooses between a full build,
 * printing one expanded source and previewing art. Faults travel as exceptions up to main(), which
 * prints them and returns a failing exit code.
 */
#include <iostream>

#include "Art.h"
#include "LooseFiles.h"
#include "Pack.h"
#include "Sounds.h"
#include "Strings.h"

using namespace assets;

namespace {

constexpr auto kUsage =
    "usage: asset-builder [--sources FOLDER] [--output FOLDER] [--cache FOLDER]\n"
    "       asset-builder [--sources FOLDER] --expand FILE\n"
    "       asset-builder [--sources FOLDER] --preview OUT.png FILE.svg...\n";

void buildAll(Build& build) {
    // Whatever else lies in the output folder is removed, so a mistyped one must not pass.
    const Path& output = build.folders().output;
    // A folder passes if it is missing, empty, the default one, or holds fonts/Fallback.ttf, which
    // buildLooseFiles() writes.
    if (exists(output) && !is_empty(output) && !exists(output / "fonts/Fallback.ttf") && output != ORVANTA_ASSET_OUTPUT)
        throw Error({output}, "holds other files than assets");

    constexpr void (*kSteps[])(Build&) = {buildPack, buildStrings, buildLooseFiles, buildSounds, buildArt};
    // Side by side, so that a fault in one kind of source does not hide those in another.
    inParallel(std::size(kSteps), [&](size_t index) { kSteps[index](build); });
    build.finish();
}

bool run(std::vector<Path> arguments) {
    Build::Folders folders{ORVANTA_ASSET_SOURCES, ORVANTA_ASSET_OUTPUT, ORVANTA_ASSET_CACHE};
    const std::map<Path, Path*> options{
        {"--sources", &folders.sources}, {"--output", &folders.output}, {"--cache", &folders.cache}};
    // Options are taken in pairs from the front, so they must precede the command. A lone
    // "--cache" ends the loop and leads to the usage text; a repeated option keeps its last value.
    while (arguments.size() >= 2 && options.contains(arguments[0])) {
        *options.at(arguments[0]) = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }

    Build build(folders);
    if (arguments.empty())
        buildAll(build);
    else if (arguments[0] == "--expand" && arguments.size() == 2)
        std::cout << toXml(build.expand(arguments[1]));
    else if (arguments[0] == "--preview" && arguments.size() >= 3)
        previewArt(build, arguments[1], {arguments.begin() + 2, arguments.end()});
    else
        return false;
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        if (run({arguments + 1, arguments + count})) return EXIT_SUCCESS;
        std::cerr << kUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
