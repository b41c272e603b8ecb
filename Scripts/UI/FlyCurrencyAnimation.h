#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/Widget.h"
#include "Scripts/Economy/Core/CurrencyType.h"

namespace PoolingSystem {
class PoolController;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::UI {

/// The rarer choices of a flight of coins.
struct FlightOptions {
    Engine::Ref<Engine::RectTransform> customParent;
    bool reverseArc = false;
    std::optional<Economy::CurrencyType> currencyType; ///< Chooses the sound of a landing; without it there is none.
    std::optional<int> forceVisualCoinsCount;          ///< At 0 no coin flies, and the amount arrives at once.
    Engine::Callback<int> onCoinSpawned;
};

/// Sends an amount across the screen as a stream of coins, and tells of each one's landing.
class FlyCurrencyAnimation final : public Engine::Widget {
public:
    PoolingSystem::PoolController* uiPool = nullptr;
    int maxVisualCoins = 20;
    float completionDelay = 0.5f; ///< Seconds after the last landing.
    float flyDuration = 0.4f;     ///< Seconds that a coin is taken to need.

    void Construct(Sounds::AudioManager* audioManager);

    /// Positions are screen points. onCoinArrived gets the value of one coin, which is rounded up: 21 flies as 11 coins
    /// of 2, so a caller that credits them must cap the sum.
    void Play(int totalAmount, float totalDuration, Engine::Vector3 fromPosition, Engine::Vector3 toPosition,
              Engine::Sprite sprite, const Engine::Callback<int>& onCoinArrived, const Engine::Callback<>& onCompleted,
              const FlightOptions& options = {});
    /// The same, but it also sets out while the game is paused.
    void PlayUnscaled(int totalAmount, float totalDuration, Engine::Vector3 fromPosition, Engine::Vector3 toPosition,
                      Engine::Sprite sprite, const Engine::Callback<int>& onCoinArrived,
                      const Engine::Callback<>& onCompleted, const FlightOptions& options = {});

    /// Holds every coin that is in the air, and the flights in scaled time.
    void Pause();
    void Resume();

private:
    struct Flight;

    void Launch(Flight flight);
    Engine::Routine Fly(std::shared_ptr<Flight> flight);
    Engine::Routine Delay(float seconds, bool isUnscaled);
    void SpawnCoin(const std::shared_ptr<Flight>& flight);
    void HandleArrival(Flight& flight);

    Engine::Ref<Sounds::AudioManager> _audioManager;
    bool _isPaused = false;
};

} // namespace Corvane::UI
