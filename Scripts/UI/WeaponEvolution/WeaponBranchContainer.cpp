/*
 * Fills one row of the tree with cells, picks the lines up to the row above and fades the row in
 * or out. The lines that lead to a row belong to the row below it, so a fade reaches through
 * _previousContainer to change them too.
 */
#include "Scripts/UI/WeaponEvolution/WeaponBranchContainer.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::WeaponEvolution {

using namespace Engine;

void WeaponBranchContainer::Init(const Level& models, const Level& nextModels, const CannonModel& selectedModel,
                                 const WeaponEvolutionItem::ClickHandler& onClick) const {
    for (size_t from = 0; from < SlotsPerLevel; ++from) {
        if (models[from] != nullptr) {
            slots[from]->Init(*models[from], onClick);
        } else {
            slots[from]->SetEmpty();
        }
        for (size_t to = 0; to < SlotsPerLevel; ++to) {
            const CannonModel* const next = nextModels[to];
            const bool isConnected = models[from] != nullptr && next != nullptr && next->previousWeapon == models[from];
            // If A leads to B and B to the selected C, the links from A to B and from B to C use
            // progress lines, while a sibling of B gets a plain one.
            const bool isOnPath = IsSameOrAncestorOf(next, selectedModel);
            lines[from][to]->SetActive(isConnected && !isOnPath);
            progressLines[from][to]->SetActive(isConnected && isOnPath);
        }
    }
}

void WeaponBranchContainer::FadeIn(float duration) {
    // Set as the fade begins, so a rebuild in the middle of it counts the row as shown and slides
    // it from its present place.
    _isVisible = true;
    canvasGroup->SetBlocksRaycasts(true);
    StopAllRoutines();
    StartRoutine(Fade(/*isIn=*/true, duration, {}));
}

void WeaponBranchContainer::FadeOut(float duration, const Callback<>& onComplete) {
    if (_previousContainer) {
        _previousContainer->SetLinesAlpha(0.0f);
    }
    StopAllRoutines();
    StartRoutine(Fade(/*isIn=*/false, duration, onComplete));
}

void WeaponBranchContainer::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
    // Anything short of full alpha counts as hidden, which is how a row just created is known to
    // be new.
    _isVisible = alpha >= 1.0f;
    canvasGroup->SetBlocksRaycasts(_isVisible);
}

void WeaponBranchContainer::SetLinesAlpha(float alpha) const {
    linesCanvasGroup->SetAlpha(alpha);
}

Routine WeaponBranchContainer::Fade(bool isIn, float duration, Callback<> onComplete) {
    const auto show = [&](float progress) {
        canvasGroup->SetAlpha(isIn ? progress : 1.0f - progress);
        if (isIn && _previousContainer) {
            _previousContainer->SetLinesAlpha(progress);
        }
    };
    // A duration of zero skips the loop, and with it the division, and goes straight to the final
    // state.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::DeltaTime()) {
        show(elapsed / duration);
        co_await NextFrame();
    }
    show(1.0f);
    canvasGroup->SetBlocksRaycasts(isIn);
    // Comes last because the tree passes a callback that destroys this very row.
    onComplete();
}

} // namespace Corvane::UI::WeaponEvolution
