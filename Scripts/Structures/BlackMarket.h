#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Holding/HoldResourceType.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Structures/ZoneVisit.h"

#include <optional>
#include <vector>

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Pickups {
class PickupObject;
class PickupSpawner;
} // namespace Corvane::Pickups

namespace Corvane::Saves {
class TutorialSave;
}

namespace Corvane::UI {
class ProgressDrainController;
}

namespace Corvane::UI::Buttons {
class X2RewardButton;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Sounds {
class AudioManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Structures {

/// Buys the cargo of a ship inside its trigger. The cargo jumps ashore piece by piece, and from there its price flies
/// to the wallet: coins for coins, steel for ore. A big sale is offered doubled, for an ad. Whatever has left the hold
/// is paid exactly once, even if the scene ends first.
class BlackMarket final : public Engine::Component, public Interfaces::IMarkerTarget {
public:
    /// Raised when the first piece of a sale leaves the hold.
    Engine::Event<> OnUnloadStarted;

    Engine::Sprite marketIcon;
    Engine::Ref<Engine::Transform> lootTargetPos; ///< Where the cargo lands.
    float markerVisibilityRadius = 100.0f;
    float markerMinEmphasizedScale = 1.0f;
    float markerMaxEmphasizedScale = 2.0f;
    float spawnInterval = 0.2f; ///< Seconds between two pieces.
    float jumpTime = 0.5f;
    float jumpPower = 5.0f;
    bool isJetty = false; ///< Any other market is closed until the upgrade tutorial is done.
    bool isForgeMarket = false;
    bool disableAds = false;
    std::vector<Holding::HoldResourceType> acceptedResources{Holding::HoldResourceType::Coins}; ///< In unloading order.

    void Construct(Pickups::PickupSpawner& pickupSpawner, Saves::TutorialSave& tutorialSave,
                   Sounds::AudioManager& audioManager, UI::ProgressDrainController& progressDrainController,
                   Ads::AdService& adService, ::Questlines::Corvane::GameEventsService& gameEvents,
                   Analytics::AnalyticsWrapper& analytics, UISystem::Screens::ScreenManager& screenManager,
                   Economy::CurrencyModel& currencyModel);

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Markers::MarkerType GetMarkerType() const override { return Markers::MarkerType::World; }
    Engine::Sprite GetMarkerIcon() const override { return marketIcon; }
    Markers::WorldMarkerRule GetWorldMarkerRule() const override;

    /// False from the ship's entry until all of the sale is paid.
    bool IsUnloaded() const { return _isUnloaded; }
    int GetAcceptedAmount(const Holding::Hold& hold) const;
    std::optional<Holding::HoldResourceType> GetNextAcceptedType(const Holding::Hold& hold) const;
    void StopUnload();
    /// Pays, without a flight, what is held back or still jumping ashore.
    void FlushPendingLoot();

private:
    /// A part of the price, and the number of flying coins that show it.
    struct Share {
        int amount = 0;
        int visualCoins = 0;
    };
    using Amounts = Engine::OrderedMap<Economy::CurrencyType, int>;

    void Awake() override;
    void Start() override { StartRoutine(ConnectToScreen()); }
    void OnDestroy() override { FlushPendingLoot(); }
    void OnApplicationPause(bool isPaused) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Routine ConnectToScreen();
    bool ShowsInterstitials() const { return !isJetty && !disableAds; }

    Engine::Routine UnloadRoutine(Engine::Ref<Holding::Hold> hold);
    Pickups::PickupObject& UnloadPiece(Holding::Hold& hold, Holding::HoldResourceType type);
    void JumpAshore(Pickups::PickupObject& pickup, Economy::CurrencyType currency, int visualCoins);
    void HandleLanded(Pickups::PickupObject& pickup, Economy::CurrencyType currency, int visualCoins);
    void Pay(Economy::CurrencyType currency, Share share, bool reverseArc) const;

    bool CanOfferDouble(const Holding::Hold& hold) const;
    void OfferDouble(const Holding::Hold& hold);
    void HandleAdStarted();
    void SpawnX2Reward();
    void HandleOfferLost();
    void ResumeAfterAd();
    /// Closes the offer, and lets the held shares and the extra ones fly.
    void ResolveRewardButton(const Amounts& extra);
    Engine::Routine ShowInterstitialWhenPaid();

    Pickups::PickupSpawner* _pickupSpawner = nullptr;
    const Saves::TutorialSave* _tutorialSave = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    Engine::Ref<UI::ProgressDrainController> _progressDrainController;
    Ads::AdService* _adService = nullptr;
    ::Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    Analytics::AnalyticsWrapper* _analytics = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    Engine::Ref<UI::Buttons::X2RewardButton> _rewardButton;

    ZoneVisit _visit;
    Engine::Ref<Holding::Hold> _hold; ///< The one inside the trigger.
    Engine::RoutineHandle _unloadRoutine;
    bool _isUnloaded = true;
    bool _hasSoldAnything = false; ///< Since the last report.
    bool _isAdPlaying = false;
    bool _isRewardButtonActive = false;
    int _pickupsInFlight = 0;
    Amounts _jumping; ///< Owed for the pickups in flight.
    Amounts _offered; ///< What the ad would add.
    Engine::OrderedMap<Economy::CurrencyType, Share> _held;
};

} // namespace Corvane::Structures
