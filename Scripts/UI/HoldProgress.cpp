/*
 * Draws a hold's cargo as one bar of stacked coloured segments, with an icon and an amount for
 * each type. Setup builds a band per type, and the order it is given fixes how the volumes pile up
 * when Refresh later walks the same bands. Refresh falls back to Empty until Setup has run, and
 * both go through SetVisible, which fades the whole group only when its state changes.
 */
#include "Scripts/UI/HoldProgress.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI {

using namespace Engine;
using Holding::HoldResourceType;

namespace {
constexpr float FillSeconds = 0.2f;
constexpr float FadeSeconds = 0.2f;
constexpr float BounceScale = 1.2f;
} // namespace

void HoldProgress::Band::ShowAmount(int amount) const {
    entry->SetActive(amount > 0);
    label->SetText(Utils::ConvertUtil::ConvertFloat(static_cast<float>(amount)));
}

void HoldProgress::Setup(std::span<const HoldResourceType> orderedTypes,
                         const std::function<Color(HoldResourceType)>& colorGetter,
                         const std::function<Sprite(HoldResourceType)>& iconGetter) {
    // Taking the old bands out first lets Setup run again without leaving earlier segments and
    // entries behind.
    for (const Band& band : std::exchange(_bands, {})) {
        band.segment->GetGameObject().Destroy();
        band.entry->Destroy();
    }
    for (const HoldResourceType type : orderedTypes) {
        // Each segment reaches from the bar's start to its own end, and lies beneath the earlier ones.
        Image& segment = segmentTemplate.Instantiate(segmentsContainer);
        segment.SetColor(colorGetter(type));
        segment.SetFillAmount(0.0f);
        segment.GetTransform().SetAsFirstSibling();

        RectTransform& entry = amountEntryTemplate.Instantiate(amountsContainer);
        entry.GetComponentInChildren<Image>()->SetSprite(iconGetter(type));
        _bands.push_back({type, segment, entry.GetGameObject(), entry.GetComponentInChildren<Text>()});
        _bands.back().ShowAmount(0);
    }
    _isSetUp = true;
}

void HoldProgress::Refresh(int capacity, float usedVolume, const OrderedMap<HoldResourceType, float>& volumesByType,
                           const OrderedMap<HoldResourceType, int>& amountsByType) {
    // Also keeps a zero capacity out of the division below; this way out skips the bounce and the
    // event.
    if (capacity <= 0 || !_isSetUp) {
        Empty();
        return;
    }
    float volumeSoFar = 0.0f;
    for (const Band& band : _bands) {
        volumeSoFar += volumesByType.GetOr(band.type);
        Tweens::Kill(band.segment);
        // With a capacity of 100 and volumes of 20 and 30, the fills are 0.2 and 0.5, so the
        // second type shows between them; cargo past capacity stops at 1.
        Tweens::Fill(band.segment, Math::Clamp01(volumeSoFar / static_cast<float>(capacity)), FillSeconds);
        band.ShowAmount(amountsByType.GetOr(band.type));
    }
    SetVisible(usedVolume > 0.0f);
    TransformExtensions::Bounce(*iconRect, Vector3::One, Vector3::One * BounceScale);
    _gameEvents->RaiseCargoAmountChanged(Math::RoundToInt(usedVolume));
}

void HoldProgress::Empty() {
    for (const Band& band : _bands) {
        // A fill still running would otherwise overwrite the zero set next.
        Tweens::Kill(band.segment);
        band.segment->SetFillAmount(0.0f);
        band.ShowAmount(0);
    }
    SetVisible(false);
}

void HoldProgress::SetVisible(bool isVisible) {
    // Refresh comes here each time, so an unchanged state must not restart the fade.
    if (std::exchange(_isVisible, isVisible) == isVisible) {
        return;
    }
    Tweens::Kill(group);
    group->SetAlpha(isVisible ? 0.0f : 1.0f);
    Tweens::Fade(group, isVisible ? 1.0f : 0.0f, FadeSeconds);
}

} // namespace Corvane::UI
