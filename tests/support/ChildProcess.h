#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

/// Asks again and again until the answer is true. False when patience has run out.
bool eventually(const std::function<bool()>& condition);

/// Another program, with its two output streams collected. It does not outlive this object or the test.
class ChildProcess {
public:
    /// Changes to the test's own environment; no value removes the variable.
    using Environment = std::map<std::string, std::optional<std::string>>;

    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {});
    ~ChildProcess();

    std::string output() const;
    /// Waits for the text to be written, after whatever the last such wait found.
    bool says(std::string_view text);

    void signal(int number);
    /// The exit status, 128 plus the signal that ended it, or nothing if it goes on running.
    std::optional<int> waitForExit();

private:
    bool hasExited();

    TempFolder folder_;
    pid_t id_ = 0;
    size_t heard_ = 0;
    std::optional<int> status_;
};
