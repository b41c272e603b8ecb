#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

class GameObject;

/// One finger's dealings with the interface. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;                 ///< Since the last frame.
    Ref<GameObject> pressedObject; ///< The graphic that the finger came down on.
};

// A press goes to the enabled components of one object: the nearest, from the graphic that was hit upwards, with a
// down, up or click handler. A drag goes likewise to the nearest with a drag handler; when that is another object,
// the press ends there and then, without a click.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// For a finger that is lifted over the object it pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace Engine
