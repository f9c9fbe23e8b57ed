/*
 * Runs the sandbox server as a command-line program. The arguments become server options and an
 * account profile, then the assets and tables are loaded, and after that the server is constructed
 * and runs until SIGINT or SIGTERM arrives. Mistakes in the arguments end the program with status
 * 2 before anything is loaded, while an exception from loading or serving is printed and gives a
 * failure status.
 */
#include <charconv>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "Common/AssetPaths.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Files.h"
#include "sandbox/Server.h"

namespace {

constexpr int kBadUsage = 2;

constexpr std::string_view kUsage = R"(Usage: orvanta-sandbox [--new-player] [--port NUMBER]

A local stand-in for Orvanta's web services, login server and game server. It prints the address of
the web services and runs until it is interrupted. Nothing is kept from one run to the next.

  --new-player    accounts start from nothing, not with an established base
  --port NUMBER   the port of the web services; any free one without it
  --help          this text
)";

bool readPort(std::string_view text, uint16_t& port) {
    // The whole text must be a number that fits: "65536" is out of range, "" and "-1" are no
    // numbers here, and "80x" stops at the x, so that end falls short of the text's.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end();
}

void loadAssets() {
    // Resolving the link to the running executable finds the assets beside it, whatever the
    // working directory is.
    const std::string root = std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
    engine::files().setAssetRoot(root);
    useGameAssets();
    if (!engine::files().exists(SourceCtrl::kPackName)) throw std::runtime_error("the assets are not in " + root);
    tables();
}

void serveUntilInterrupted(sandbox::Server::Options options, sandbox::Profile profile) {
    // Blocked before the server's threads start, so that they inherit it.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    sandbox::Server server(options);
    server.web()->profile = profile;
    // The flush of endl matters when the output is a pipe, as a reader there waits for the
    // address.
    std::cout << server.servicesUrl() << std::endl;
    int received = 0;
    // A signal that came since the blocking is still pending and is taken here at once. The server
    // is destroyed on the way out.
    sigwait(&endings, &received);
}

}  // namespace

int main(int count, char** arguments) {
    sandbox::Server::Options options{.keepRequests = false};
    auto profile = sandbox::Profile::Established;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        if (option == "--new-player") {
            profile = sandbox::Profile::NewPlayer;
        } else if (option != "--port") {
            std::cerr << "orvanta-sandbox: unknown option " << option << "\n\n" << kUsage;
            return kBadUsage;
        } else if (++i == count || !readPort(arguments[i], options.webPort)) {
            // Reached when --port comes last, in which case no value is read, or when readPort()
            // refuses the value.
            std::cerr << "orvanta-sandbox: --port needs a number from 0 to 65535\n";
            return kBadUsage;
        }
    }

    try {
        loadAssets();
        serveUntilInterrupted(options, profile);
    } catch (const std::exception& failure) {
        std::cerr << "orvanta-sandbox: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
