/*
 * Fills and animates one loot cell, skipping whichever parts are not there. A punch scales the
 * amount text while the bounce scales the whole cell, so the two can overlap. Both run in unscaled
 * time.
 */
#include "Scripts/UI/Dialogs/BoardingLootItemUI.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

namespace {

constexpr float PunchSize = 0.1f;
constexpr float PunchSeconds = 0.2f;

struct BounceStep {
    Vector3 scale;
    float share; ///< Of the whole bounce.
    Ease ease;
};

// The shares add up to 1, so the steps fill the duration exactly: for 0.25 s they last 0.0625,
// 0.03125, 0.0625 and 0.09375 s. The last step has to end at One, or the cell would stay
// distorted.
constexpr BounceStep BounceSteps[] = {
    {{1.15f, 0.8f, 1.0f}, 0.25f, Ease::OutQuad},
    {{0.85f, 1.25f, 1.0f}, 0.125f, Ease::OutQuad},
    {{1.1f, 0.9f, 1.0f}, 0.25f, Ease::InQuad},
    {Vector3::One, 0.375f, Ease::OutBack},
};

} // namespace

void BoardingLootItemUI::Setup(const Sprite& icon, int amount, std::optional<Color> color) {
    if (iconImage) {
        iconImage->SetSprite(icon);
    }
    UpdateValue(amount, /*punch=*/false);
    for (const Ref<Image>& image : {glowImage, backgroundImage}) {
        if (image && color) {
            image->SetColor(*color);
        }
    }
}

void BoardingLootItemUI::UpdateValue(int value, bool punch, std::optional<Color> color) {
    if (!amountText) {
        return;
    }
    amountText->SetText(Utils::ConvertUtil::ConvertFloat(static_cast<float>(value)));
    if (color) {
        amountText->SetColor(*color);
    }
    if (punch) {
        // Finishes a running punch first, so that the new one does not start from half-scaled
        // text.
        Tweens::Complete(amountText->GetTransform());
        Tweens::PunchScale(amountText->GetTransform(), Vector3::One * PunchSize, PunchSeconds).SetUnscaled();
    }
}

void BoardingLootItemUI::PlayBounceAnimation(const Callback<>& onComplete, float duration) {
    Tweens::Complete(GetTransform());
    const Tween bounce = Tweens::Sequence(GetTransform()).SetUnscaled().OnComplete(onComplete);
    for (const BounceStep& step : BounceSteps) {
        bounce.Append(Tweens::Scale(GetTransform(), step.scale, step.share * duration).SetEase(step.ease));
    }
}

Vector3 BoardingLootItemUI::GetIconPosition() const {
    // Without an icon, the position of the cell itself is given.
    return (iconImage ? iconImage->GetTransform() : GetTransform()).Position();
}

} // namespace Corvane::UI::Dialogs
