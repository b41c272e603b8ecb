#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Scene/PerRun.h"

namespace Engine {

/// The area the game is drawn in, in pixels from its bottom-left corner. The side bars of a wide window are not part
/// of it. It has a size whether or not anything is drawn.
class Screen {
public:
    static Vector2Int Size() { return PerRun<State>().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    /// The part that no notch or rounded corner hides.
    static Rect SafeArea() { return PerRun<State>().safeArea; }

    /// Also makes all of it safe.
    static void SetSize(Vector2Int size) { PerRun<State>() = {size}; }
    static void SetSafeArea(Rect area) { PerRun<State>().safeArea = area; }

private:
    struct State {
        Vector2Int size{540, 960};
        Rect safeArea{0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
    };
};

} // namespace Engine
