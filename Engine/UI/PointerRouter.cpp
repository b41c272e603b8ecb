/*
 * Follows each finger from touch to lift and calls the handlers of the objects concerned. On every
 * input update it brings layouts up to date, so that hit tests see current rectangles, and then
 * goes through the touches. A new touch fixes its press and drag targets once, in a Pointer; later
 * updates of that touch find the Pointer by id, move it, and on lifting release and erase it.
 */
#include "Engine/UI/PointerRouter.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/LayoutDriver.h"
#include "Engine/UI/UiHitTest.h"

namespace Engine {
namespace {

/// In screen widths. A tap may wobble this much and still not scroll the list that its button is in.
constexpr float DragThreshold = 0.02f;

template <class Handler>
Handler* AsEnabled(Component& component) {
    return component.IsEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Climbs from the start through its parents, and stops at the first object with an enabled
// component of any of the given handler types.
template <class... Handlers>
Ref<GameObject> NearestWith(const Ref<GameObject>& start) {
    for (Ref<Transform> at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
        GameObject& object = at->GetGameObject();
        for (size_t index = 0; index < object.ComponentCount(); ++index) {
            if ((AsEnabled<Handlers>(object.ComponentAt(index)) || ...)) {
                return object;
            }
        }
    }
    return nullptr;
}

Ref<GameObject> PressTarget(const Ref<GameObject>& hit) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

// The object's state and component count are read again before each call, since a handler may
// change them. An exception is logged, so the remaining components still get the event.
template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (size_t index = 0; object && object->IsActiveInHierarchy() && index < object->ComponentCount(); ++index) {
        Component& component = object->ComponentAt(index);
        if (Handler* const handler = AsEnabled<Handler>(component)) {
            try {
                (handler->*method)(event);
            } catch (...) {
                Log::Exception(component.Describe());
            }
        }
    }
}

} // namespace

PointerRouter::PointerRouter() {
    Input::OnUpdated().Add(this, &PointerRouter::RouteTouches);
}

void PointerRouter::RouteTouches() {
    // A scene that has just been loaded is thereby laid out before its components start.
    LayoutDriver::UpdateAll();

    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto pointer =
            std::ranges::find(_pointers, touch.id, [](const Pointer& each) { return each.event.pointerId; });
        // A touch that began over no graphic has no pointer, and is ignored until it is lifted.
        if (pointer == _pointers.end()) {
            continue;
        }
        pointer->event.position = touch.position;
        pointer->event.delta = touch.delta;
        // Movement comes before release, so a finger that moves and lifts in one update can still
        // start a drag and thereby lose its click.
        if (touch.delta != Vector2::Zero) {
            Move(*pointer);
        }
        if (!touch.IsDown()) {
            Release(*pointer, touch.phase == TouchPhase::Ended);
            _pointers.erase(pointer);
        }
    }
}

void PointerRouter::Press(const Touch& touch) {
    if (const Ref<GameObject> hit = UiHitTest::Top(touch.position)) {
        const PointerEvent event{touch.id, touch.position, touch.position, Vector2::Zero, hit};
        _pointers.push_back({event, PressTarget(hit), NearestWith<IDragHandler>(hit)});
        Send(_pointers.back().pressed, &IPointerDownHandler::OnPointerDown, event);
    }
}

void PointerRouter::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.dragged) {
        return;
    }
    if (!pointer.isDragging) {
        // An object that takes both press and drag, such as a slider, starts dragging at the first
        // movement. Otherwise the finger must first travel 20 pixels on a screen 1000 wide.
        if (pointer.pressed != pointer.dragged) {
            if (Vector2::Distance(event.position, event.pressPosition) <
                DragThreshold * static_cast<float>(Screen::Width())) {
                return;
            }
            // Emptying the press target here keeps Release from sending a second up, or a click.
            Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        pointer.isDragging = true;
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(const Pointer& pointer, bool mayClick) {
    const PointerEvent& event = pointer.event;
    // Decided before the up handlers run, since they may change what lies under the finger.
    const bool isClick = mayClick && pointer.pressed && PressTarget(UiHitTest::Top(event.position)) == pointer.pressed;
    Send(pointer.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Send(pointer.pressed, &IPointerClickHandler::OnPointerClick, event);
    }
    if (pointer.isDragging) {
        Send(pointer.dragged, &IDragHandler::OnEndDrag, event);
    }
}

} // namespace Engine
