#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerHandlers.h"

#include <vector>

namespace Engine {

struct Touch;

/// Turns each frame's touches into presses, clicks and drags. Internal to the engine.
class PointerRouter final : public Object {
public:
    PointerRouter();

private:
    struct Pointer {
        PointerEvent event;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        bool isDragging = false;
    };

    void RouteTouches();
    void Press(const Touch& touch);
    static void Move(Pointer& pointer);
    static void Release(const Pointer& pointer, bool mayClick);

    std::vector<Pointer> _pointers;
};

} // namespace Engine
