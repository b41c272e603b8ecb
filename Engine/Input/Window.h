#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Vector2.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Picture;
class Renderer;

/// The program's resizable window, with an OpenGL ES 3 context that is current while it lives. It hands touches, the
/// mouse and typing to Input; minimising it pauses the Runtime, and closing it, SIGINT and SIGTERM ask that to quit.
/// Make it before the Renderer and the Runtime, and destroy it after them.
class Window final : public Object {
public:
    static constexpr Vector2Int SmallestSize{180, 320};

    /// Throws a std::runtime_error of one line, worded for the player, without a display or OpenGL ES 3.
    Window(const std::string& title, Vector2Int size);
    ~Window() override;

    /// The part of a window that the game uses: all of it, up to three units of width for four of height.
    static Vector2Int ScreenSizeFor(Vector2Int windowSize);

    void SetIcon(const Picture& icon);

    /// From now on it feeds the current Runtime, and shows each of its frames.
    void Attach(Renderer& renderer);

private:
    void OpenContext(const std::string& title, Vector2Int size);
    void Release();

    void Poll();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void FitScreen();
    void Present();

    Vector2Int PixelSize() const;

    /// From fractions of the window, counted from its top-left corner.
    Vector2 ToScreen(float x, float y) const;
    Vector2 MouseToScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Renderer* _renderer = nullptr;
};

} // namespace Engine
