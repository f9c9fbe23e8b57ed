/*
 * Passes an address to SDL and logs an error if SDL reports failure.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::error("The browser could not be opened");
}

}  // namespace engine
