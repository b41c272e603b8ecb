/*
 * Scrolls a strip of pages sideways at a fixed interval and wraps round to the first. Rebuild
 * resets the strip and starts the AutoScroll routine, which measures the width of a step once and
 * then moves by whole steps.
 */
#include "Scripts/Questlines/Corvane/MapTransition/AnnouncementCarousel.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/LinearLayout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTweens.h"

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

namespace {

constexpr float DefaultStepWidth = 300.0f;

} // namespace

void AnnouncementCarousel::Rebuild(int itemCount) {
    // The routine stops before its tween is killed and the strip put back, since a slide still
    // running would pull the strip away from the first page.
    _autoScrollRoutine.Stop();
    Tweens::Kill(content);
    content->SetAnchoredPosition({0.0f, content->AnchoredPosition().y});
    _itemCount = itemCount;
    _currentIndex = 0;
    // A single page has nowhere to go, and the modulo in AutoScroll needs a count above zero.
    if (_itemCount > 1) {
        _autoScrollRoutine = StartRoutine(AutoScroll());
    }
}

Routine AnnouncementCarousel::AutoScroll() {
    co_await EndOfFrame(); // By then the pages are laid out.
    _itemStepWidth = MeasureStepWidth();
    while (true) {
        co_await RealSeconds(scrollInterval);
        _currentIndex = (_currentIndex + 1) % _itemCount;
        // With three pages and a step of 300, x goes to -300, -600 and back to 0.
        Tweens::AnchoredMoveX(content, -_itemStepWidth * static_cast<float>(_currentIndex), transitionDuration)
            .SetEase(transitionEase)
            .SetUnscaled();
    }
}

float AnnouncementCarousel::MeasureStepWidth() const {
    if (const Ref<GridLayout> grid = content->GetComponent<GridLayout>()) {
        return grid->cellSize.x + grid->spacing.x;
    }
    const Ref<LinearLayout> row = content->GetComponent<LinearLayout>();
    if (content->ChildCount() == 0) {
        return row ? 0.0f : DefaultStepWidth;
    }
    return RectTransform::Of(content->Child(0)).Size().x + (row ? row->spacing : 0.0f);
}

} // namespace Questlines::Corvane::MapTransition
