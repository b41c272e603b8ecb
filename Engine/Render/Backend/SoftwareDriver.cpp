#include "Engine/Render/Backend/SoftwareDriver.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

namespace Engine {

namespace {

constexpr int TrianglesWorthStarting = 8000;
constexpr int KeptHeapBytes = 256 << 20;
constexpr int LargestHeapBlockBytes = 32 << 20;

bool IsSoftware(std::string_view driver) {
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

} // namespace

SoftwareDriver::SoftwareDriver() {
    const GLubyte* const name = glGetString(GL_RENDERER);
    _isInUse = name != nullptr && IsSoftware(reinterpret_cast<const char*>(name));
    if (_isInUse) {
        // It takes and frees many megabytes in every frame, which must not go back to the system each time.
        mallopt(M_TRIM_THRESHOLD, KeptHeapBytes);
        mallopt(M_MMAP_THRESHOLD, LargestHeapBlockBytes);
    }
}

void SoftwareDriver::OfferOwnThread() {
    // Read when the driver is loaded. One set outside, to look into a fault, is left as it is.
    SDL_setenv("mesa_glthread", "true", 0);
    // Else the driver tells every player on the console that an option was set from outside: the one above.
    SDL_setenv("MESA_DEBUG", "silent", 0);
}

void SoftwareDriver::NoteDrawn(int triangles) {
    _waitingTriangles += triangles;
    if (_waitingTriangles >= TrianglesWorthStarting) {
        _waitingTriangles = 0;
        if (_isInUse) {
            glFlush();
        }
    }
}

} // namespace Engine
