/*
 * Keeps a bar of tabs and a scrolling list in step, in both directions. A tap selects a tab and
 * scrolls to its block, while a scroll by hand selects the tab whose block lies nearest the top.
 * Both go through SelectTab, which moves the focus line and starts a scroll only when asked. Tabs
 * without an active item are hidden along with their blocks.
 */
#include "Scripts/UI/TopBarNavigation.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

#include <algorithm>

namespace Corvane::UI {

using namespace Engine;

namespace {

/// How far the top of one rectangle lies from that of another, in the other's units.
float TopDistance(const RectTransform& rect, const RectTransform& other) {
    const Vector3 top = rect.TransformPoint({0.0f, rect.LocalRect().Max().y, 0.0f});
    // The sign is dropped, so a block 40 above the edge is as near as one 40 below it.
    return std::abs(other.InverseTransformPoint(top).y - other.LocalRect().Max().y);
}

} // namespace

bool TabEntry::HasActiveItem() const {
    return std::ranges::any_of(items, [](const Ref<GameObject>& item) { return item && item->IsActiveSelf(); });
}

void TopBarNavigation::Awake() {
    for (int index = 0; index < std::ssize(tabs); ++index) {
        // The index is captured by value, so each button keeps its own.
        tabs[index].button->OnClick.Add(this, [this, index] { SelectTab(index, /*animate=*/true, /*scroll=*/true); });
    }
}

Routine TopBarNavigation::SelectFirstOnceLaidOut() {
    co_await NextFrame();
    co_await NextFrame();
    // Empty blocks must be hidden before the rebuild, or the layout would still count them.
    RefreshTabVisibility();
    scrollRect->content->RebuildLayout();
    SelectTab(FirstFilledTab(), /*animate=*/false, /*scroll=*/false);
}

void TopBarNavigation::Update() {
    // During a scroll started by a tap, following would select each tab passed on the way.
    if (!_scrollRoutine.IsRunning()) {
        FollowScroll();
    }
    RefreshTabVisibility();
}

void TopBarNavigation::SelectTab(int index, bool animate, bool scroll) {
    // Also takes the -1 that stands for no filled tab, and leaves the selection as it was.
    if (index < 0 || index >= std::ssize(tabs)) {
        return;
    }
    _selectedIndex = index;
    MoveFocusLine(tabs[index].button->GetRectTransform(), animate);
    if (scroll) {
        // Two scrolls at once would pull the list to different places.
        _scrollRoutine.Stop();
        _scrollRoutine = StartRoutine(ScrollTo(tabs[index].block));
    }
}

int TopBarNavigation::FirstFilledTab() const {
    const auto tab = std::ranges::find_if(tabs, &TabEntry::HasActiveItem);
    return tab != tabs.end() ? static_cast<int>(tab - tabs.begin()) : -1;
}

void TopBarNavigation::FollowScroll() {
    int nearest = -1;
    float leastDistance = Math::Infinity;
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const float distance = TopDistance(*tabs[index].block, *scrollRect->viewport);
        // With filled blocks at distances 120, 15 and 300, the second tab wins. An empty one can't
        // win, however near it is.
        if (tabs[index].HasActiveItem() && distance < leastDistance) {
            nearest = index;
            leastDistance = distance;
        }
    }
    if (nearest != _selectedIndex) {
        SelectTab(nearest, /*animate=*/true, /*scroll=*/false);
    }
}

void TopBarNavigation::RefreshTabVisibility() {
    for (const TabEntry& tab : tabs) {
        tab.button->GetGameObject().SetActive(tab.HasActiveItem());
        tab.block->GetGameObject().SetActive(tab.HasActiveItem());
    }
    // The selected tab has just lost its last active item, so the first filled one takes over.
    if (_selectedIndex >= 0 && !tabs[_selectedIndex].HasActiveItem()) {
        SelectTab(FirstFilledTab(), /*animate=*/true, /*scroll=*/false);
    }
}

void TopBarNavigation::MoveFocusLine(const RectTransform& button, bool animate) {
    if (!focusLine) {
        return;
    }
    _focusTween.Kill();
    // Tabs may just have been shown or hidden, so the button's place is brought up to date before
    // it is measured.
    button.ParentRect()->RebuildLayout();
    const float from = focusLine->AnchoredPosition().x;
    const float to = focusLine->ParentRect()->ScreenToLocal(button.ScreenRect().Center()).x;
    const auto place = [line = focusLine, from, to](float progress) {
        line->SetAnchoredPosition({Math::SmoothStep(from, to, progress), line->AnchoredPosition().y});
    };
    if (animate) {
        // Linear, because SmoothStep already eases the movement; unscaled, so that it also runs
        // while game time stands still.
        _focusTween = Tweens::Between(focusLine, 0.0f, 1.0f, duration, place).SetEase(Ease::Linear).SetUnscaled();
    } else {
        place(1.0f);
    }
}

Routine TopBarNavigation::ScrollTo(Ref<RectTransform> block) {
    scrollRect->content->RebuildLayout();
    co_await NextFrame();
    const float travel = scrollRect->content->Size().y - scrollRect->viewport->Size().y;
    // Everything fits, so there is nothing to scroll, and the division below would have no valid
    // divisor.
    if (travel <= 0.0f) {
        co_return;
    }
    const float start = scrollRect->VerticalNormalizedPosition();
    // Position 1 is the top and 0 the bottom. With content 1000 high in a viewport of 400, travel
    // is 600: a block 150 down gives 0.75, and one 700 down is held at 0.
    const float target = Math::Clamp01(1.0f - TopDistance(*block, *scrollRect->content) / travel);
    for (float elapsed = 0.0f; elapsed < duration;) {
        // Yields to the finger where the list stands; with the routine over, Update follows the
        // scroll again.
        if (Input::IsAnyTouchDown()) {
            co_return;
        }
        elapsed += Time::UnscaledDeltaTime();
        scrollRect->SetVerticalNormalizedPosition(Math::Lerp(start, target, elapsed / duration));
        co_await NextFrame();
    }
    // Ends exactly on the target, even with a duration of zero, when the loop never runs.
    scrollRect->SetVerticalNormalizedPosition(target);
}

} // namespace Corvane::UI
