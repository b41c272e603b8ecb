/*
 * Flattens the canvases into one list of nodes in drawing order, each with the alpha, clip,
 * saturation and press transform it inherits. Flatten updates the layout, starts a sheet for each
 * outermost canvas and walks them; Visit records the nodes and queues nested canvases that sort by
 * themselves as further sheets. The sheets' ranges are then copied out in sorted order. The list
 * returned is refilled by the next call, so references into it must not be kept.
 */
#include "Engine/UI/UiTree.h"

#include "Engine/Scene/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutDriver.h"
#include "Engine/UI/RectClip.h"

namespace Engine {
namespace {

Rect WholeScreen() {
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool IsOutermost(const Canvas& canvas) {
    const Ref<Transform> parent = canvas.GetTransform().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

template <class T>
T* FindEnabled(const RectTransform& rect) {
    T* const component = rect.GetComponent<T>().Get();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

void ApplyControl(const Control& control, UiContext& context) {
    if (control.greysWhenLocked && !control.IsInteractable()) {
        context.saturation = 0.0f;
    }
    if (const float depth = control.PressDepth(); depth > 0.0f) {
        const float scale = Math::Lerp(1.0f, control.pressedScale, depth);
        // Keeps the control's centre in place: with the centre at x = 100 and a scale of 0.95 the
        // shift is 5, and 100 * 0.95 + 5 is 100 again. It needs the inherited pressScale, so that
        // is multiplied only afterwards.
        context.pressShift += control.GetRectTransform().ScreenRect().Center() * ((1.0f - scale) * context.pressScale);
        context.pressScale *= scale;
    }
}

} // namespace

void UiTree::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}
void UiTree::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

const std::vector<UiNode>& UiTree::Flatten() {
    LayoutDriver::UpdateAll();
    _sheets.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (IsOutermost(*canvas)) {
            _sheets.push_back({canvas.Get()});
        }
    }

    // By index: walking a sheet finds the sheets nested in it.
    _walked.clear();
    for (size_t index = 0; index < _sheets.size(); ++index) {
        _sheets[index].begin = _walked.size();
        // A nested sheet escapes its parents' clip but keeps the rest of the context it was queued
        // with.
        _sheets[index].context.clip = WholeScreen();
        Visit(_sheets[index].canvas->GetRectTransform(), _sheets[index].context);
        _sheets[index].end = _walked.size();
    }

    // Sheets of equal order fall back on the start of their walk, which differs for each since
    // every walk records at least its own rectangle. Nested sheets thus come after the outermost
    // ones.
    std::ranges::sort(_sheets, {},
                      [](const Sheet& sheet) { return std::pair(sheet.canvas->sortingOrder, sheet.begin); });
    _sorted.clear();
    for (const Sheet& sheet : _sheets) {
        _sorted.insert(_sorted.end(), _walked.data() + sheet.begin, _walked.data() + sheet.end);
    }
    return _sorted;
}

void UiTree::Visit(RectTransform& rect, UiContext context) {
    if (const CanvasGroup* const group = FindEnabled<CanvasGroup>(rect)) {
        context.alpha *= group->Alpha();
        context.blocksRaycasts = context.blocksRaycasts && group->BlocksRaycasts();
    }
    if (const Control* const control = FindEnabled<Control>(rect)) {
        ApplyControl(*control, context);
    }
    // Recorded before the clip narrows, so a RectClip limits its children and not its own graphic,
    // and before the children, so they are drawn over it.
    _walked.push_back({&rect, FindEnabled<Graphic>(rect), context});
    if (FindEnabled<RectClip>(rect) != nullptr) {
        context.clip = context.clip.Intersection(rect.ScreenRect());
    }

    for (Transform* child : rect.Children()) {
        auto* const childRect =
            child->GetGameObject().IsActiveInHierarchy() ? dynamic_cast<RectTransform*>(child) : nullptr;
        if (childRect == nullptr) {
            continue;
        }
        Canvas* const canvas = child->GetComponent<Canvas>().Get();
        // An enabled canvas that does not override sorting is walked in place like a plain
        // rectangle; a disabled one is left out with everything below it.
        if (canvas == nullptr || (canvas->IsEnabled() && !canvas->overrideSorting)) {
            Visit(*childRect, context);
        } else if (canvas->IsEnabled()) {
            _sheets.push_back({canvas, context});
        }
    }
}

} // namespace Engine
