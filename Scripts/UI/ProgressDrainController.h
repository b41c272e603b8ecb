#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Economy/Core/CurrencyType.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::UI {

class FlyCurrencyAnimation;

/// Pays an amount out of something in the world into the wallet, coin by coin as they land on the counter. What is
/// still on its way when the scene ends, or the game goes into the background, is paid at once.
class ProgressDrainController final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> counterIcon;
    Engine::Ref<FlyCurrencyAnimation> flyAnimation;

    void Construct(Economy::CurrencyModel& currencyModel) { _currencyModel = &currencyModel; }

    bool IsDraining() const { return !_drains.empty(); }

    /// An amount of 0 or less starts nothing, and onComplete is not called.
    void BeginDrain(Economy::CurrencyType type, const Engine::Transform& originTransform, int amount,
                    float totalDuration, const Engine::Callback<>& onComplete = {}, bool reverseArc = false,
                    std::optional<int> forceVisualCoinsCount = std::nullopt);
    void Pause();
    void Resume();

private:
    struct Drain {
        Economy::CurrencyType type;
        int remaining;
    };

    void OnDestroy() override;
    /// The game may never be resumed. The coins fly on, and bring nothing more.
    void OnApplicationPause(bool isPaused) override;

    void Credit(Drain& drain, int value);

    Economy::CurrencyModel* _currencyModel = nullptr;
    std::vector<std::shared_ptr<Drain>> _drains;
};

} // namespace Corvane::UI
