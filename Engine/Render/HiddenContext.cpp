/*
 * Sets up SDL's offscreen video driver, a hidden one-pixel window and an OpenGL ES 3.0 context,
 * and takes them down again. The constructor and destructor share Release, which skips whatever
 * was not made.
 */
#include "Engine/Render/HiddenContext.h"

#include "Engine/Render/Backend/SoftwareDriver.h"

#include <SDL.h>

namespace Engine {

HiddenContext::HiddenContext() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SoftwareDriver::OfferOwnThread();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    }
    if (_context == nullptr) {
        // Copied before Release, whose SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        Release();
        throw std::runtime_error(fmt::format("There is no OpenGL ES 3 for drawing without a display ({})", reason));
    }
}

HiddenContext::~HiddenContext() {
    Release();
}

void HiddenContext::Release() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine
