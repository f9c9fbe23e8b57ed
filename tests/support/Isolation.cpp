#include <cstdlib>

/// Runs before main() in every test program, and holds for the programs those start: no test reaches
/// the developer's speakers or keyring. The linker is told to keep it.
extern "C" [[gnu::constructor]] void isolateTests() {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus", true);
    setenv("SECRET_BACKEND", "service", true);
}
