/*
 * Turns the names used by scripts into visible interface objects and screen points. Named filters
 * the visible list by path and number, TapPoint walks that result from the front, and ReachPoint
 * probes each rectangle with the hit test. Nothing is cached, so an answer holds only until the
 * interface changes.
 */
#include "Tools/Drive/Widgets.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/UiHitTest.h"

namespace Drive::Widgets {

using namespace Engine;

namespace {

/// Whether the names are those of this object and of objects above it, in that order from the last.
bool HasNames(const Transform& transform, std::span<const std::string> names) {
    if (transform.GetGameObject().Name() != names.back()) {
        return false;
    }
    // Levels may be skipped: "A/C" also matches a C under B under A. Each ancestor is tried, so a
    // nearer namesake does not end the search.
    for (Ref<Transform> above = transform.Parent(); above && names.size() > 1; above = above->Parent()) {
        if (HasNames(*above, names.first(names.size() - 1))) {
            return true;
        }
    }
    return names.size() == 1;
}

// Inside a control, the topmost hit must belong to that same control, so a label is reached
// through its button, but not through another control nested there. Where nothing is hit, only a
// text or image passes.
bool Reaches(Vector2 point, const UiEntry& entry) {
    const Ref<GameObject> top = UiHitTest::Top(point);
    if (!top) {
        return entry.kind == UiKind::Text || entry.kind == UiKind::Image;
    }
    const Ref<Control> control = entry.object->GetComponentInParent<Control>();
    const bool isSameControl = top->GetComponentInParent<Control>() == control;
    const Transform& named = control ? control->GetTransform() : entry.object->GetTransform();
    return top->GetTransform().IsChildOf(named) && (isSameControl || !control);
}

} // namespace

std::vector<UiEntry> Named(std::string_view name) {
    const std::vector<std::string> nameAndNumber = Strings::Split(name, '#');
    const std::vector<std::string> names = Strings::Split(nameAndNumber.front(), '/');
    std::vector<UiEntry> entries = ListVisibleUi();
    std::erase_if(entries, [&](const UiEntry& entry) { return !HasNames(entry.object->GetTransform(), names); });
    if (nameAndNumber.size() == 1) {
        return entries;
    }
    // Numbers count from 1 after filtering, so "Slot#2" gives entries[1]. Text that is no number
    // becomes 0 and finds nothing.
    const int number = Strings::ParseInt(nameAndNumber.back()).value_or(0);
    return number >= 1 && number <= std::ssize(entries) ? std::vector{entries[number - 1]} : std::vector<UiEntry>();
}

bool IsVisible(std::string_view name) {
    if (name.find('#') != std::string_view::npos) {
        return !Named(name).empty();
    }
    const std::vector<std::string> names = Strings::Split(name, '/');
    for (const UiEntry& entry : ListVisibleUi()) {
        // Climbing from each visible entry also finds containers that are not listed themselves.
        for (Ref<Transform> link = entry.object->GetTransform(); link; link = link->Parent()) {
            if (HasNames(*link, names)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Vector2> ReachPoint(const UiEntry& entry) {
    // The middle first; but the middle of a dialog's backdrop, for one, lies behind the dialog.
    constexpr std::array Shares{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    // For a rectangle at (100, 200) of size (200, 40), this tries (200, 220), then (200, 210), and
    // changes x only after all five heights.
    for (const float x : Shares) {
        for (const float y : Shares) {
            if (const Vector2 point = entry.rect.Min() + entry.rect.Size() * Vector2{x, y}; Reaches(point, entry)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vector2> TapPoint(std::string_view name) {
    const std::vector<UiEntry> entries = Named(name);
    // The list runs back to front, so the frontmost reachable match wins.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (const std::optional<Vector2> point = ReachPoint(*entry)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vector2> EmptyPoint() {
    // Gaps between the grid points can be missed, so none does not prove that the screen is full.
    constexpr float Step = 40.0f;
    for (float y = Step; y < static_cast<float>(Screen::Height()); y += Step) {
        for (float x = Step; x < static_cast<float>(Screen::Width()); x += Step) {
            if (!UiHitTest::Top({x, y})) {
                return Vector2{x, y};
            }
        }
    }
    return std::nullopt;
}

} // namespace Drive::Widgets
