/*
 * Queues touch and keyboard reports and turns them into one consistent picture per Input phase.
 * The Push functions only append; State::Advance later applies the reports in order, stopping at
 * the first that must wait for another frame. The getters read the result from the State that
 * PerRun supplies, so a push shows up only after an advance.
 */
#include "Engine/Input/Input.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Runtime.h"

#include <algorithm>
#include <vector>

namespace Engine {

class Input::State : public Object {
public:
    struct Report {
        TouchPhase phase;
        int id;
        Vector2 position;
    };

    State() { Runtime::On(FramePhase::Input).Add(this, &State::Advance); }

    std::vector<Report> queuedReports;
    std::vector<Keystroke> queuedKeystrokes;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    Vector2 pointerPosition;
    bool wantsText = false;
    Event<> onPoll;
    Event<> onUpdated;

private:
    void Advance() {
        // Raised before the queues are read, so input pushed by its listeners counts in this same
        // advance.
        onPoll.Raise();
        // A finished touch stays listed until the next advance, which gives readers one frame to
        // see its end.
        std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
        for (Touch& touch : touches) {
            // This also clears Began, which lets a report held back in the previous frame go
            // through now.
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vector2::Zero;
        }

        auto report = queuedReports.begin();
        // Down and up pushed together take two frames: the first applies the down and refuses the
        // up, the second applies the up. Later reports wait behind a refused one, even those for
        // other ids.
        while (report != queuedReports.end() && TryApply(*report)) {
            ++report;
        }
        queuedReports.erase(queuedReports.begin(), report);

        // Typing that follows a tap on a field must not overtake the tap.
        keystrokes.clear();
        if (queuedReports.empty()) {
            keystrokes.swap(queuedKeystrokes);
        }
        onUpdated.Raise();
    }

    /// Refuses a report that would hide a beginning or an end which nobody has seen yet.
    bool TryApply(const Report& report) {
        if (report.phase == TouchPhase::Canceled) {
            return TryCancel();
        }
        const auto touch = std::ranges::find(touches, report.id, &Touch::id);
        if (touch == touches.end()) {
            // A move or end for an unknown id creates no touch, but still updates pointerPosition
            // below.
            if (report.phase == TouchPhase::Began) {
                touches.push_back({report.id, TouchPhase::Began, report.position});
            }
        } else if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
            return false;
        } else {
            // Must precede the new position. Several moves in one frame add up: from 0 to 3 to 5
            // gives a delta of 5.
            touch->delta += report.position - touch->position;
            touch->position = report.position;
            // A repeated Began for a touch that is already down counts as a move.
            touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        }
        pointerPosition = report.position;
        return true;
    }

    bool TryCancel() {
        // A cancel applies to every touch, so one fresh beginning delays it for all of them.
        if (std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end()) {
            return false;
        }
        for (Touch& touch : touches) {
            // A touch that has just ended keeps Ended and is not relabelled as cancelled.
            if (touch.IsDown()) {
                touch.phase = TouchPhase::Canceled;
            }
        }
        return true;
    }
};

std::span<const Touch> Input::Touches() {
    // The span points into the live vector, so it must not be kept past the next advance.
    return PerRun<State>().touches;
}
Vector2 Input::PointerPosition() {
    return PerRun<State>().pointerPosition;
}
std::span<const Keystroke> Input::Keystrokes() {
    return PerRun<State>().keystrokes;
}
bool Input::WantsText() {
    return PerRun<State>().wantsText;
}
void Input::SetWantsText(bool wantsText) {
    PerRun<State>().wantsText = wantsText;
}

void Input::PushTouchDown(int id, Vector2 position) {
    PerRun<State>().queuedReports.push_back({TouchPhase::Began, id, position});
}
void Input::PushTouchMove(int id, Vector2 position) {
    PerRun<State>().queuedReports.push_back({TouchPhase::Moved, id, position});
}
void Input::PushTouchUp(int id, Vector2 position) {
    PerRun<State>().queuedReports.push_back({TouchPhase::Ended, id, position});
}
void Input::PushCancel() {
    // Needs no id or position, since TryCancel reads neither and leaves pointerPosition alone.
    PerRun<State>().queuedReports.push_back({TouchPhase::Canceled});
}
void Input::PushText(std::string text) {
    // Text and keys share one queue, which preserves their order relative to each other.
    PerRun<State>().queuedKeystrokes.push_back({Key::Character, std::move(text)});
}
void Input::PushKey(Key key) {
    PerRun<State>().queuedKeystrokes.push_back({key});
}

Event<>& Input::OnPoll() {
    return PerRun<State>().onPoll;
}
Event<>& Input::OnUpdated() {
    return PerRun<State>().onUpdated;
}

} // namespace Engine
