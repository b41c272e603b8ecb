/*
 * Completes the whole pickup within one call: it turns the world position into a point on the
 * canvas, runs the callback, credits the currency model and starts the fly animation from that
 * point.
 */
#include "Scripts/PickupObjects/Strategies/InstantPickupStrategy.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Pickups::Strategies {

using namespace Engine;

void InstantPickupStrategy::Consume(PickupObject& pickup, const Transform&, const Callback<>& onRewardGranted) {
    const Vector2 onCanvas = _screenManager->WorldToCanvasPosition(pickup.GetTransform().Position());
    const Vector3 origin = _screenManager->CanvasTransform()->TransformPoint(Vector3::FromXY(onCanvas));
    // The origin is worked out before this, because PickupObject's callback sends the pickup back
    // to its pool.
    onRewardGranted();
    _currencyModel->Add(pickup.Currency(), pickup.Amount());
    _screenManager->GetScreen<UI::Screens::GameScreen>()->PlayFlyCurrencyAnimation(pickup.Amount(), origin,
                                                                                   pickup.Currency());
}

} // namespace Corvane::Pickups::Strategies
