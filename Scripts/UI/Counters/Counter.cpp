/*
 * Fades a counter in and out and moves it within its row. Show puts it first among its siblings,
 * and Hide returns it to the index noted earlier, at once or when the fade is over.
 */
#include "Scripts/UI/Counters/Counter.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTweens.h"

namespace Corvane::UI::Counters {

using namespace Engine;

namespace {
constexpr float FadeSeconds = 0.2f;
}

RectTransform& Counter::IconRect() const {
    return image->GetRectTransform();
}

void Counter::Show(bool immediately) {
    if (!canvasGroup) {
        return;
    }
    // Must come before the move, or the front position could be noted as its place.
    NotePlace();
    GetTransform().SetAsFirstSibling();
    // A fade-out still running would pull the alpha back down and then move the counter.
    Tweens::Kill(canvasGroup);
    if (immediately) {
        canvasGroup->SetAlpha(1.0f);
    } else if (canvasGroup->Alpha() < 1.0f) {
        Tweens::Fade(canvasGroup, 1.0f, FadeSeconds).SetUnscaled();
    }
}

void Counter::Hide(bool immediately) {
    if (!canvasGroup) {
        return;
    }
    Tweens::Kill(canvasGroup);
    if (immediately) {
        canvasGroup->SetAlpha(0.0f);
        ReturnToPlace();
    } else {
        Tweens::Fade(canvasGroup, 0.0f, FadeSeconds).SetUnscaled().OnComplete({this, &Counter::ReturnToPlace});
    }
}

void Counter::NotePlace() {
    // Noted once only, as a later call may find the counter moved to the front.
    if (!_index) {
        _index = GetTransform().SiblingIndex();
    }
}

void Counter::ReturnToPlace() {
    NotePlace();
    GetTransform().SetSiblingIndex(*_index);
}

} // namespace Corvane::UI::Counters
