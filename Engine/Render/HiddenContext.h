#pragma once

struct SDL_Window;

namespace Engine {

/// An OpenGL ES 3 context that needs no display, for tests and tools. It is current while it lives: make it before
/// the Renderer, and destroy it after. Throws std::runtime_error when there is none to be had.
class HiddenContext {
public:
    HiddenContext();
    HiddenContext(const HiddenContext&) = delete;
    ~HiddenContext();

private:
    void Release();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
