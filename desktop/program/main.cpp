/*
 * Turns the command line into a running game, or into a message and an exit code. Options are
 * parsed in full first; then the folders are set, the service addresses overridden, the platform
 * made and the application run. The helpers report trouble by throwing, and main alone prints it:
 * a mistaken option ends with the usage text and code 2, another failure with its message only.
 */
#include <charconv>
#include <filesystem>
#include <iostream>
#include <span>

#include "App/GameApplication.h"
#include "App/ServiceSettings.h"
#include "SourceCtrl/PackFile.h"
#include "SourceCtrl/SourceCtrl.h"
#include "desktop/DesktopPlatform.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Browser.h"

namespace fs = std::filesystem;
using engine::concat;

namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 240, kLargestSide = 8192;

constexpr std::string_view kUsage = R"(Usage: orvanta [--services URL] [--data-dir DIR] [--size WxH]

  --services URL   the base address of all web services, in place of their settings
  --data-dir DIR   where the player's settings are kept; by default $XDG_DATA_HOME/orvanta
  --size WxH       the window's size in pixels; by default 1136x640
  --help           this text

The mouse is a finger, the wheel pinches, Escape is the back key and minimising is the background.
)";

// The defaults stand for options that are not given; an empty dataFolder makes play() choose the
// default one.
struct Options {
    std::string services;
    fs::path dataFolder;
    engine::Size size{1136, 640};
    bool help = false;
};

/// 0 when the text is no fit length.
int readSide(std::string_view text) {
    // It stays 0 when from_chars finds no number or one too large for an int, and 0 then fails the
    // range test.
    int side = 0;
    // The whole text has to be digits: "960px" stops at the p and is refused.
    const bool whole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return whole && side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

engine::Size readSize(std::string_view text) {
    // For "960x640" the cross is at 3, leaving "960" and "640". With no cross the height becomes
    // 0, which is refused below. In "960x640x2" the second part is "640x2", no whole number.
    const size_t cross = text.find('x');
    const int width = readSide(text.substr(0, cross));
    const int height = cross == text.npos ? 0 : readSide(text.substr(cross + 1));
    if (width && height) return engine::Size(width, height);
    throw std::invalid_argument(
        concat("--size needs two numbers from ", kSmallestSide, " to ", kLargestSide, ", such as 960x640"));
}

std::string readAddress(std::string_view text) {
    if (text.starts_with("http://") || text.starts_with("https://")) return std::string(text);
    throw std::invalid_argument("--services needs an address that begins with http:// or https://");
}

/// Throws std::invalid_argument.
Options readOptions(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the argument after the option and moves `next` past it, so the loop does not read
        // it as an option. A missing or empty value throws; one that begins with dashes is taken
        // as it is.
        const auto value = [&]() -> std::string_view {
            if (next == arguments.end() || !**next) throw std::invalid_argument(concat(option, " needs a value"));
            return *next++;
        };
        if (option == "--help") {
            options.help = true;
        } else if (option == "--services") {
            options.services = readAddress(value());
        } else if (option == "--data-dir") {
            options.dataFolder = value();
        } else if (option == "--size") {
            options.size = readSize(value());
        } else {
            throw std::invalid_argument(concat("unknown option ", option));
        }
    }
    return options;
}

// XDG_DATA_HOME counts only as an absolute path; a relative one is passed over for HOME. With
// HOME=/home/me the result is /home/me/.local/share/orvanta.
fs::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "orvanta";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/orvanta";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

void useFolders(const fs::path& dataFolder) {
    // The assets are looked for beside the executable, so the game starts from whatever folder it
    // is called in.
    const fs::path assets = fs::read_symlink("/proc/self/exe").replace_filename("assets");
    if (!fs::exists(assets / SourceCtrl::kPackName))
        throw std::runtime_error("the assets are not in " + assets.string());
    engine::files().setAssetRoot(assets.string());
    // Every table and layout is in the pack: without it whole, not even a message box could be shown.
    if (PackFile pack; !pack.read(engine::files().read(SourceCtrl::kPackName).value_or(""))) {
        throw std::runtime_error(
            concat("the file ", (assets / SourceCtrl::kPackName).string(), " is damaged: build the assets again"));
    }

    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error) throw std::runtime_error(concat("cannot make the folder ", dataFolder.string(), ": ", error.message()));
    // canonical() needs a folder that exists, hence its place after the creation. It makes a
    // relative --data-dir absolute.
    engine::files().setWritablePath(fs::canonical(dataFolder).string());
}

// The order matters: the login type is read from settings and secrets, so the folders come first.
// The platform is declared before the application and therefore outlives it.
int play(const Options& options) {
    useFolders(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder);
    overrideServiceBases(options.services);
    desktop::DesktopPlatform platform(engine::openInBrowser);
    desktop::chooseServableLoginType();
    GameApplication application;
    return engine::run(application, {"Orvanta", options.size});
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // Parsing ends before help is considered, so an unknown option beside --help is still an
        // error.
        const Options options = readOptions({arguments + 1, arguments + count});
        if (!options.help) return play(options);
        std::cout << kUsage;
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "orvanta: " << mistake.what() << "\n\n" << kUsage;
        return kBadUsage;
    } catch (const std::exception& failure) {
        std::cerr << "orvanta: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
