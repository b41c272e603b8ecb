/*
 * Puts up a random tip at Awake, then again whenever the timer elapses or the language changes.
 */
#include "Scripts/UI/Tip.h"

#include "Engine/Scene/Random.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Corvane::UI {

using namespace Engine;

void Tip::Awake() {
    _timer.OnElapsed.Add(this, &Tip::UpdateText);
    _localizationService->OnLanguageChanged.Add(this, &Tip::UpdateText);
    UpdateText();
}

void Tip::UpdateText() {
    // The + 1 lets tip_12 come up too; the same tip may follow itself.
    tipText->SetText(_localizationService->GetTranslationText(fmt::format("tip_{0}", Random::Range(1, TipCount + 1))));
}

} // namespace Corvane::UI
