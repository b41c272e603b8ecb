/*
 * Plays a player's touches by pushing input events and stepping the driver, so that the game sees
 * each change in a frame of its own. Tap, Drag and the first Stick all go down through Press,
 * which refuses a paused game or a point off the screen. The joystick's finger may stay down
 * between calls: its origin is set exactly while it is held, and later deflections are measured
 * from there. Failures throw, with the reason in the message.
 */
#include "Tools/Drive/Fingers.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiHitTest.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive {

using namespace Engine;

namespace {

// The numbers must differ, or a tap would disturb the finger that holds the joystick.
constexpr int StickFinger = 0;
constexpr int TapFinger = 1;

/// The joystick's full travel, as a share of the screen's width.
constexpr float StickTravel = 180.0f / 1536.0f;

// Meant for a name that has just yielded no tap point. The empty case must be ruled out first, as
// back() needs an entry; of several namesakes the last one is explained.
std::string WhyUntappable(std::string_view name) {
    const std::vector<UiEntry> entries = Widgets::Named(name);
    if (entries.empty()) {
        return fmt::format("no control, text or picture named \"{}\" is visible", name);
    }
    const Ref<GameObject> top = UiHitTest::Top(entries.back().rect.Center());
    return top ? fmt::format("\"{}\" is covered by \"{}\"", name, top->Path())
               : fmt::format("\"{}\" takes no touches", name);
}

Ref<RectTransform> FindJoystick() {
    for (const Ref<RectTransform>& rect : FindAllInScene<RectTransform>()) {
        if (rect->GetGameObject().Name().ends_with("Joystick")) {
            return rect;
        }
    }
    return nullptr;
}

/// Whatever else would take a touch in its middle.
Ref<GameObject> CoverOf(const RectTransform& joystick) {
    // A hit on the joystick's own children is no cover, and neither is no hit at all.
    const Ref<GameObject> top = UiHitTest::Top(joystick.ScreenRect().Center());
    return top && !top->GetTransform().IsChildOf(joystick) ? top : nullptr;
}

Vector2 JoystickCenter() {
    const Ref<RectTransform> joystick = FindJoystick();
    if (!joystick) {
        throw std::runtime_error("there is no joystick on the screen");
    }
    if (const Ref<GameObject> cover = CoverOf(*joystick)) {
        throw std::runtime_error(fmt::format("the joystick is covered by \"{}\"", cover->Path()));
    }
    return joystick->ScreenRect().Center();
}

} // namespace

void Fingers::Tap(std::string_view name) {
    const std::optional<Vector2> point = Widgets::TapPoint(name);
    if (!point) {
        throw std::runtime_error(WhyUntappable(name));
    }
    Tap(*point);
}

void Fingers::Tap(Vector2 point) {
    // Press runs a frame before the finger lifts, so a tap takes two frames and its start and end
    // are never seen together.
    Press(TapFinger, point);
    Input::PushTouchUp(TapFinger, point);
    _driver->Step();
}

void Fingers::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(TapFinger, from);
    // At 60 frames a second the default 0.25 s gives 15 moves. Even a drag of no length keeps one
    // move, and the last always lands on the end point.
    const int frames = std::max(Math::RoundToInt(seconds * Runtime::TargetFrameRate()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PushTouchMove(TapFinger,
                             Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        _driver->Step();
    }
    Input::PushTouchUp(TapFinger, to);
    _driver->Step();
}

bool Fingers::CanSteer() const {
    const Ref<RectTransform> joystick = FindJoystick();
    // A held joystick can be steered even when covered, since Stick then skips the search for it.
    return _stickOrigin || (joystick && !CoverOf(*joystick));
}

void Fingers::Stick(Vector2 deflection) {
    if (!_stickOrigin) {
        const Vector2 center = JoystickCenter();
        Press(StickFinger, center);
        // Set only after Press has succeeded, so a refused touch does not leave the joystick
        // marked as held.
        _stickOrigin = center;
    }
    // Both axes scale with the width: on a screen 768 pixels wide full travel is 90 pixels, and a
    // deflection of 0.5 moves 45.
    _stickPosition = *_stickOrigin + deflection * (StickTravel * static_cast<float>(Screen::Width()));
    Input::PushTouchMove(StickFinger, _stickPosition);
    _driver->Step();
}

void Fingers::Release() {
    // Without a held joystick no frame passes.
    if (std::exchange(_stickOrigin, std::nullopt)) {
        Input::PushTouchUp(StickFinger, _stickPosition);
        _driver->Step(2); // The touch is seen to end in the first frame, and is gone in the second.
    }
}

void Fingers::Type(std::string text) {
    if (!Input::WantsText()) {
        throw std::runtime_error("no field is being edited: tap one first");
    }
    Input::PushText(std::move(text));
    _driver->Step();
}

void Fingers::Press(int finger, Vector2 point) {
    if (Runtime::IsPaused()) {
        throw std::runtime_error("the game is in the background");
    }
    // Checked before anything is pushed, so a throw leaves no finger down.
    if (!Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}.Contains(point)) {
        throw std::runtime_error(fmt::format("{} {} is off the screen", point.x, point.y));
    }
    Input::PushTouchDown(finger, point);
    _driver->Step();
}

} // namespace Drive
