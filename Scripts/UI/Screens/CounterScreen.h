#pragma once

#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/UISystem/Screens/BaseScreen.h"

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::UI::Counters {
class CountersHandler;
}

namespace Corvane::UI {
class FlyCurrencyAnimation;
}

namespace Corvane::UI::Screens {

/// What the sea's and the port's screens share: the player's wealth in counters, and coins that fly to them.
class CounterScreen : public UISystem::Screens::BaseScreen {
public:
    Engine::Ref<Counters::CountersHandler> countersHandler;
    Engine::Ref<FlyCurrencyAnimation> flyCurrencyAnimation;

    /// Flies an amount from a screen point to its counter. It credits nothing: see FlyCurrencyAnimation::Play.
    void PlayFlyCurrencyAnimation(int amount, Engine::Vector3 fromPosition, Economy::CurrencyType type,
                                  const Engine::Callback<int>& onCoinArrived = {},
                                  const Engine::Callback<>& onCompleted = {});

protected:
    static constexpr float FlightSeconds = 1.0f;

    Economy::CurrencyModel* _currencyModel = nullptr;

private:
    virtual bool FliesInUnscaledTime() const = 0;
};

} // namespace Corvane::UI::Screens
