/*
 * Starts a program with fork and exec, gathers both its output streams in one file of a temporary
 * folder, and polls that file and the process until something is true or patience ends. Waits for
 * text and for the end both go through eventually(). Each question about the process goes through
 * hasExited(), which reaps it once and keeps the status for later callers.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Files.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 30s;
constexpr int kCannotRun = 127, kSignalled = 128;

std::vector<std::string> environmentWith(const ChildProcess::Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + '=' + *value);
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment) {
    // The arrays for exec point into these strings, so neither list may change after this. All of
    // it is built before the fork, since the child of a threaded program should not allocate.
    auto entries = environmentWith(environment);
    const auto arguments = pointersTo(command), variables = pointersTo(entries);
    const std::string outputPath = folder_.write("output", "");
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), command[0]);
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGINT, SIG_DFL);  // a shell's background jobs inherit it ignored
    const int file = open(outputPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    execvpe(arguments[0], arguments.data(), variables.data());
    _exit(kCannotRun);
}

ChildProcess::~ChildProcess() {
    // A child that ignores the polite signal for the whole of the patience is killed outright.
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        if (waitForExit()) break;
    }
}

std::string ChildProcess::output() const { return engine::files().read(folder_.path("output")).value_or(""); }

bool ChildProcess::says(std::string_view text) {
    size_t place = std::string::npos;
    eventually([&] {
        // The end is asked about before the file is read. The other way round, words written just
        // before exit could be missed.
        const bool over = hasExited();
        place = output().find(text, heard_);
        return over || place != std::string::npos;
    });
    if (place == std::string::npos) return false;
    heard_ = place + text.size();
    return true;
}

void ChildProcess::signal(int number) {
    // After reaping, the id may belong to another process, so nothing is sent.
    if (!hasExited()) kill(id_, number);
}

bool ChildProcess::hasExited() {
    // A child ended by signal 15 gives 128 + 15 = 143.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return status_.has_value();
}

std::optional<int> ChildProcess::waitForExit() {
    eventually([this] { return hasExited(); });
    return status_;
}
