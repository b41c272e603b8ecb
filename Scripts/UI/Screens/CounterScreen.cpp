/*
 * Works out where a currency's coins land and which icon they carry, then hands the flight to the
 * animation. The derived screen chooses the clock, and the callbacks pass through unchanged, so
 * any crediting is up to the caller.
 */
#include "Scripts/UI/Screens/CounterScreen.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"

namespace Corvane::UI::Screens {

using namespace Engine;

void CounterScreen::PlayFlyCurrencyAnimation(int amount, Vector3 fromPosition, Economy::CurrencyType type,
                                             const Callback<int>& onCoinArrived, const Callback<>& onCompleted) {
    // The caller may be crediting a reward coin by coin, so a currency without a counter still has to land somewhere.
    const Ref<RectTransform> icon = countersHandler->GetCounterIconRect(type);
    const Vector3 target = icon ? icon->Position() : countersHandler->GetTransform().Position();
    const Sprite sprite = _currencyModel->GetResourceIcon(type);
    const FlightOptions options{.currencyType = type};
    // GameScreen answers false, so its coins stand still while the game's time does; PortScreen
    // answers true, and its coins fly on.
    if (FliesInUnscaledTime()) {
        flyCurrencyAnimation->PlayUnscaled(amount, FlightSeconds, fromPosition, target, sprite, onCoinArrived,
                                           onCompleted, options);
    } else {
        flyCurrencyAnimation->Play(amount, FlightSeconds, fromPosition, target, sprite, onCoinArrived, onCompleted,
                                   options);
    }
}

} // namespace Corvane::UI::Screens
