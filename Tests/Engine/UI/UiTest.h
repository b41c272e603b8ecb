#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An empty canvas on a screen of 768 x 1024, where a pixel is two canvas units.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Engine::Screen::SetSize({768, 1024});
        canvas = Engine::GameObject::Create("Canvas").UseTransform<Engine::RectTransform>();
        canvas->Add<Engine::CanvasScaler>();
        canvas->Add<Engine::Canvas>();
    }

    static Engine::RectTransform& Box(Engine::RectTransform& parent, std::string name, Engine::Vector2 size,
                                      Engine::Vector2 position = {}) {
        Engine::RectTransform& box = parent.CreateChild(std::move(name));
        box.SetSize(size);
        box.SetAnchoredPosition(position);
        return box;
    }

    static Engine::RectTransform& Touchable(Engine::RectTransform& parent, std::string name, Engine::Vector2 size,
                                            Engine::Vector2 position = {}) {
        return Box(parent, std::move(name), size, position).Add<Engine::TouchArea>().GetRectTransform();
    }

    /// The screen point of a place on the canvas, measured from its centre.
    Engine::Vector2 At(float x, float y) const { return canvas->TransformPoint({x, y}).XY(); }

    /// Queues a whole stroke at once, as a slow frame would find it.
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::Input::PushTouchDown(0, from);
        Engine::Input::PushTouchMove(0, to);
        Engine::Input::PushTouchUp(0, to);
        RunFrames(2);
    }

    void Tap(Engine::Vector2 point) { Drag(point, point); }

    Engine::Ref<Engine::RectTransform> canvas;
};

} // namespace Tests
