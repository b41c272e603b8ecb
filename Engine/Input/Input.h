#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Vector2.h"

#include <algorithm>
#include <span>
#include <string>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, or the mouse while its button is held.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; ///< Screen pixels, from the bottom-left corner.
    Vector2 delta;    ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key { Character, Backspace, Enter, Escape };

struct Keystroke {
    Key key = Key::Character;
    std::string text; ///< UTF-8, for Key::Character.
};

/// What the player does. A window or a script pushes into one queue, which is read at the start of the next frame.
/// However quick a tap is, it begins in one frame and ends in a later one. To learn whether a touch is over the
/// interface, see UiHitTest.
class Input {
public:
    /// This frame's touches, oldest first, with those that have just ended.
    static std::span<const Touch> Touches();

    static bool IsAnyTouchDown() { return std::ranges::any_of(Touches(), &Touch::IsDown); }
    /// Where a finger or the mouse was last seen.
    static Vector2 PointerPosition();
    static std::span<const Keystroke> Keystrokes();

    /// Whether a field is being edited, so that a window knows when to offer a keyboard.
    static bool WantsText();
    static void SetWantsText(bool wantsText);

    /// Moves and lifts of a finger that is not down only move the pointer position.
    static void PushTouchDown(int id, Vector2 position);
    static void PushTouchMove(int id, Vector2 position);
    static void PushTouchUp(int id, Vector2 position);

    /// Ends every touch without a click, as when the program loses the screen.
    static void PushCancel();
    static void PushText(std::string text);
    static void PushKey(Key key);

    /// Raised each frame just before the queue is read: the place to pump a window's events.
    static Event<>& OnPoll();

    /// Raised each frame once the touches are up to date.
    static Event<>& OnUpdated();

private:
    class State;
};

} // namespace Engine
