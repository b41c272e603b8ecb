/*
 * Opens an SDL window with an OpenGL ES context and ties it to the frame loop. Attach subscribes
 * Poll to Input's polling and Present to the drawing phase, so SDL's events are drained before a
 * frame's input is read and the buffers are swapped when it is drawn. Handle turns events into
 * Input pushes, pauses or a quit request. Positions pass through ToScreen, which relies on the
 * screen width that FitScreen last set from the drawable size.
 */
#include "Engine/Input/Window.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Backend/SoftwareDriver.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Screen.h"

#include <SDL.h>

namespace Engine {
namespace {

// Cannot clash with a finger, since TouchIdOf never returns a negative number.
constexpr int MouseTouchId = -1;

bool HasVariable(const char* name) {
    const char* const value = SDL_getenv(name);
    // A variable that is set but empty counts as missing.
    return value != nullptr && *value != '\0';
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
void OpenDisplay() {
    if (!HasVariable("SDL_VIDEODRIVER")) {
        const bool hasWayland = HasVariable("WAYLAND_DISPLAY");
        if (!hasWayland && !HasVariable("DISPLAY")) {
            throw std::runtime_error(
                "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        // SDL tries the names from left to right, so X11 comes first even where Wayland is
        // present. A driver named in SDL_VIDEODRIVER is left alone.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    // With these two on, SDL would report a finger as a mouse as well, or a mouse as a finger, and
    // one tap would reach Input under two ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SoftwareDriver::OfferOwnThread();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
}

int TouchIdOf(const SDL_TouchFingerEvent& finger) {
    // Keeps the low 31 bits of SDL's 64-bit id, so 2^31 + 5 becomes 5.
    return static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
}

void HandleKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return Input::PushKey(Key::Backspace);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Input::PushKey(Key::Enter);
    case SDLK_ESCAPE:
        return Input::PushKey(Key::Escape);
    default:
        return;
    }
}

/// On a touch screen this is what shows and hides the keyboard.
void OfferTyping(bool isWanted) {
    // Poll asks every frame, so SDL is called only when the answer changes.
    if (isWanted && SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_StartTextInput();
    } else if (!isWanted && SDL_IsTextInputActive() == SDL_TRUE) {
        SDL_StopTextInput();
    }
}

} // namespace

Window::Window(const std::string& title, Vector2Int size) {
    OpenDisplay();
    OpenContext(title, size);
    if (_context == nullptr) {
        // Copied before Release, whose SDL calls may replace the message. Release is called by
        // hand because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        Release();
        throw std::runtime_error("The graphics driver does not offer OpenGL ES 3: " + reason);
    }
    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Release();
}

Vector2Int Window::ScreenSizeFor(Vector2Int windowSize) {
    // 1920 by 1080 gives min(1920, 810) = 810 by 1080, while 600 by 1000 keeps its full width, as
    // up to 750 is allowed. The floor of 1 keeps both sides positive for an empty window.
    return {std::max(std::min(windowSize.x, windowSize.y * 3 / 4), 1), std::max(windowSize.y, 1)};
}

void Window::SetIcon(const Picture& icon) {
    const auto [width, height] = icon.Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return;
    }
    for (int row = 0; row < height; ++row) {
        // Row 0 of the picture lands in the surface's last row, because SDL counts rows from the
        // top.
        std::copy_n(icon.Data() + row * width, width,
                    static_cast<Color32*>(surface->pixels) + (height - 1 - row) * width);
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Attach(Renderer& renderer) {
    // Kept as a bare pointer that Present follows each frame, so the renderer must outlive the
    // drawing.
    _renderer = &renderer;
    FitScreen();
    Input::OnPoll().Add(this, &Window::Poll);
    Runtime::On(FramePhase::Draw).Add(this, &Window::Present);
}

void Window::OpenContext(const std::string& title, Vector2Int size) {
    // SDL applies these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Null also when the window failed, so the constructor needs to test only the context.
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
}

void Window::Release() {
    // Copes with a half-built window, and deletes the context before the window it was made for.
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_Quit();
}

void Window::Poll() {
    OfferTyping(Input::WantsText());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_QUIT:
        return Runtime::RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindowChange(event.window.event);
    case SDL_FINGERDOWN:
        return Input::PushTouchDown(TouchIdOf(finger), ToScreen(finger.x, finger.y));
    case SDL_FINGERMOTION:
        return Input::PushTouchMove(TouchIdOf(finger), ToScreen(finger.x, finger.y));
    case SDL_FINGERUP:
        return Input::PushTouchUp(TouchIdOf(finger), ToScreen(finger.x, finger.y));
    case SDL_MOUSEMOTION:
        return Input::PushTouchMove(MouseTouchId, MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto push = event.type == SDL_MOUSEBUTTONDOWN ? Input::PushTouchDown : Input::PushTouchUp;
            push(MouseTouchId, MouseToScreen(event.button.x, event.button.y));
        }
        return;
    case SDL_TEXTINPUT:
        return Input::PushText(event.text.text);
    // SDL repeats this event while a key is held, so a held Backspace is pushed again and again.
    case SDL_KEYDOWN:
        return HandleKey(event.key.keysym.sym);
    default:
        return;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return FitScreen();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The lift of a held finger may not arrive while the window is hidden, so touches are
        // ended here.
        Input::PushCancel();
        return Runtime::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return Runtime::SetPaused(false);
    default:
        return;
    }
}

void Window::FitScreen() {
    Screen::SetSize(ScreenSizeFor(PixelSize()));
}

void Window::Present() {
    _renderer->DrawToWindow(PixelSize());
    SDL_GL_SwapWindow(_window);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    // In pixels, which on a high-density display can outnumber the units of SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vector2 Window::ToScreen(float x, float y) const {
    const Vector2Int size = PixelSize();
    // The game's picture is centred, so x is counted from its left edge. In 1000 by 800 pixels the
    // screen is 600 wide and each bar 200: the fractions (0.5, 0.25) become (300, 600). A touch on
    // a bar gives an x below 0 or beyond the width.
    const int sideBar = (size.x - Screen::Width()) / 2;
    return {x * static_cast<float>(size.x) - static_cast<float>(sideBar), (1.0f - y) * static_cast<float>(size.y)};
}

Vector2 Window::MouseToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // The half aims at the middle of the unit under the pointer. Dividing by the window's own size
    // gives fractions that hold at any pixel density.
    return ToScreen((static_cast<float>(x) + 0.5f) / static_cast<float>(size.x),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(size.y));
}

} // namespace Engine
