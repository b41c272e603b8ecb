/*
 * Declares a dialog that trades blueprints upward through rows and offers a gift paid for by an
 * ad. A row hands itself back on a tap, and the longer work is done by routines that go on after
 * the call that began them. Because payment and grant are apart in time, the debt is held in
 * _pendingRewardSource, so that it can still be settled if the game is left in between. Construct
 * has to supply the services before ConfigDialog or a tap can use them.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Economy/Core/FreeTierConfig.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Economy {
class WeaponBlueprintsModel;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Shops {
class BlueprintExchangeShop;
}

namespace Corvane::UI {
class FlyCurrencyAnimation;
}

namespace Corvane::UI::Counters {
class WeaponBlueprintCounter;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::UI::Dialogs {

class BlueprintExchangeRow;

/// Fuses blueprints of one tier into the next, and gives a few away for an ad, once in each opening. A fusion is paid
/// at the tap and granted when its flight lands, or when the dialog goes before that.
class BlueprintExchangeDialog final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    using WeaponBlueprintType = Economy::WeaponBlueprintType;

    Engine::Ref<Engine::RectTransform> rowsContainer;
    Engine::Template<BlueprintExchangeRow> rowTemplate;
    Engine::Ref<FlyCurrencyAnimation> flyAnimation;
    Engine::Ref<Engine::Button> closeButton;
    std::vector<Engine::Ref<Counters::WeaponBlueprintCounter>> blueprintCounters;
    Engine::Ref<Engine::Image> freeRewardIcon;
    Engine::Ref<Engine::Text> freeRewardAmountText;
    Engine::Ref<Engine::Button> freeRewardButton;
    Engine::Ref<Engine::CanvasGroup> freeRewardButtonCanvasGroup;
    float flyDuration = 0.45f; ///< Seconds.

    // The services are held as plain pointers and not owned, so they must outlive the dialog.
    void Construct(Shops::BlueprintExchangeShop& exchangeShop, const Economy::WeaponBlueprintsModel& blueprintsModel,
                   const Economy::FreeTierConfig& freeTierConfig, Corvane::Ads::AdService& adService,
                   const Game::GameSettings& gameSettings, const Saves::ShipsSave& shipsSave,
                   UISystem::Screens::ScreenManager& screenManager);

    void ConfigDialog(WeaponBlueprintType offerType);

private:
    using RectRef = Engine::Ref<Engine::RectTransform>;

    void Init() override;
    void OnDisable() override;
    // The flag is ignored: the flush runs on pause and on resume alike, so it has to cope with
    // nothing being owed.
    void OnApplicationPause(bool) override { FlushPendingReward(); } // The game may never be resumed.

    void SuppressHudCounters(bool suppressed) const;
    RectRef CounterIcon(WeaponBlueprintType type) const;

    // Has the shape of the callback that a row takes in Init, so the tapped row arrives as the
    // argument and names the fusion by its FromType().
    void HandleExchange(BlueprintExchangeRow& row);
    Engine::Routine Transfer();
    void FlushPendingReward();
    // The parameters are taken by value because a routine goes on after its caller returns, when
    // references to temporaries would dangle. Both callbacks have the same type, so swapping them
    // still compiles: arrival comes first.
    Engine::Routine Fly(RectRef from, RectRef to, int amount, WeaponBlueprintType type, Engine::Callback<> onArrived,
                        Engine::Callback<> onSent);
    // Builds a callback for later instead of acting now, so the result can be handed straight to
    // Fly.
    Engine::Callback<> PulseOf(RectRef target);

    // Empty when there is no gift to offer, so test it before reading.
    std::optional<Economy::FreeBlueprintReward> FindFreeReward() const;
    void RefreshFreeReward();
    // Being const, it can show the claim on the widgets but cannot change _freeRewardClaimed.
    void ApplyClaimState() const;
    void HandleFreeRewardClicked();
    void HandleFreeRewardPaid();
    // Holds its own copy of the gift, so a change to _freeReward while the routine waits does not
    // reach it.
    Engine::Routine GiveFreeReward(Economy::FreeBlueprintReward gift);

    Shops::BlueprintExchangeShop* _exchangeShop = nullptr;
    const Economy::WeaponBlueprintsModel* _blueprintsModel = nullptr;
    const Economy::FreeTierConfig* _freeTierConfig = nullptr;
    Corvane::Ads::AdService* _adService = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    const Saves::ShipsSave* _shipsSave = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;

    Engine::Ref<BlueprintExchangeRow> _row;
    bool _isTransferring = false;
    bool _freeRewardClaimed = false;
    std::optional<Economy::FreeBlueprintReward> _freeReward;
    // Emptiness marks that nothing is owed. A bare type could not, as its default is a value like
    // any other.
    std::optional<WeaponBlueprintType> _pendingRewardSource; ///< Of a fusion that is paid but not yet granted.
};

} // namespace Corvane::UI::Dialogs
