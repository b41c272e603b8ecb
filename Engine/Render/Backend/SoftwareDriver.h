#pragma once

namespace Engine {

/// Helps a graphics driver that draws on the processor. With a graphics
/// card it does nothing.
class SoftwareDriver {
public:
    SoftwareDriver();

    /// Such a driver places triangles on our thread and fills them on the others, but only once it is told to begin.
    void NoteDrawn(int triangles);

private:
    bool _isInUse = false;
    int _waitingTriangles = 0;
};

} // namespace Engine
