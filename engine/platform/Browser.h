#pragma once

#include <string>

namespace engine {

/// Hands the address to the system, which opens whatever it names: the caller decides what may be opened. No shell is
/// involved. A failure is logged, without the address.
void openInBrowser(const std::string& address);

}  // namespace engine
