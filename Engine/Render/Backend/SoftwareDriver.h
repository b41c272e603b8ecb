#pragma once

namespace Engine {

/// Helps a graphics driver that draws on the processor. With a graphics
/// card it does nothing.
class SoftwareDriver {
public:
    SoftwareDriver();

    /// Before the first context is made: a driver that can take our calls on a thread of its own is asked to, so
    /// that one that draws on the processor shades and places the triangles of a pass while we gather the next.
    static void OfferOwnThread();

    /// Such a driver places triangles on the thread that takes our calls and fills them on the others, but only once
    /// it is told to begin.
    void NoteDrawn(int triangles);

private:
    bool _isInUse = false;
    int _waitingTriangles = 0;
};

} // namespace Engine
