/*
 * Digs ore into a capped stock and loads it into the hold of a ship that comes alongside. Start
 * restores the save and makes up for the time away; from then on the timer sends a cart, and the
 * cart's arrival digs. Entering the trigger makes the offer that opens the upgrade popup and
 * starts LoadOre, which waits while the popup is up. _accumulated is the stock in whole ore,
 * _oreBuffer the part not yet whole. Load must come before Save, and ApplyLevel before any
 * digging, since it sets rate and capacity.
 */
#include "Scripts/Structures/Smithing/Mine.h"

#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Bootstrap/BootstrapState.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Structures/Smithing/Data/MineConfig.h"
#include "Scripts/Structures/Smithing/MineUpgradePopup.h"
#include "Scripts/Structures/Smithing/MineView.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Structures::Smithing {

using namespace Engine;
using Economy::CurrencyType;
using Holding::Hold;
using Holding::HoldResourceType;

namespace {

constexpr float SecondsPerMinute = 60.0f;

// Needs a positive amount: 7 by 3 gives 3, and 6 by 3 gives 2.
int DivideRoundingUp(int amount, int divisor) {
    return (amount - 1) / divisor + 1;
}

} // namespace

void Mine::Construct(Pickups::PickupSpawner& pickupSpawner, Saves::TimeSave& timeSave, Saves::MinesSave& minesSave,
                     const Bootstrap::BootstrapState& bootstrapState,
                     ::Questlines::Corvane::GameEventsService& gameEvents, CustomJoystick& joystick,
                     VFX::ReleaseHintService& releaseHintService, const Game::GameSettings& gameSettings,
                     UISystem::Dialogs::DialogsManager& dialogsManager,
                     UISystem::Screens::ScreenManager& screenManager) {
    _pickupSpawner = &pickupSpawner;
    _timeSave = &timeSave;
    _minesSave = &minesSave;
    _bootstrapState = &bootstrapState;
    _gameEvents = &gameEvents;
    _offer.Construct(joystick, releaseHintService, gameSettings);
    _dialogsManager = &dialogsManager;
    _screenManager = &screenManager;
}

void Mine::Awake() {
    _offer.Begin({this, &Mine::ShowPopup});
    // At least 1, since PlanLoading uses it as a cap on the pickup size and then divides by that
    // size.
    _perPickup = std::max(_pickupSpawner->GetMinPickupAmount(CurrencyType::Ore), 1);
    _productionTimer.Reset(std::min(cartAnimationIntervalSeconds, SecondsPerMinute));
    // The timer only sends the cart. The ore is added when the animation reports back, so stock
    // and picture change together.
    _productionTimer.OnElapsed.Add(this, [this] { view->PlayCartAnimation({this, &Mine::HandleOreDelivered}); });
}

void Mine::OnEnable() {
    // These events are shared by all mines, so the handlers compare the guid.
    MineUpgradePopup::OnUpgraded().Add(this, &Mine::HandleUpgraded);
    MineUpgradePopup::OnClosed().Add(this, &Mine::HandlePopupClosed);
}

void Mine::OnDisable() {
    MineUpgradePopup::OnUpgraded().RemoveAll(this);
    MineUpgradePopup::OnClosed().RemoveAll(this);
}

void Mine::Start() {
    // Without a finished bootstrap nothing is loaded, and Save then leaves the stored mine alone.
    if (_bootstrapState->initialized) {
        Load();
        StartRoutine(RegisterMarker());
    }
}

Routine Mine::RegisterMarker() {
    co_await NextFrame();
    _screenManager->GetScreen<UI::Screens::GameScreen>()->markersController->AddMarker(*this);
}

void Mine::Load() {
    const auto entry = _minesSave->TryGet(guid);
    const Saves::MineSaveData saved = entry ? *entry : Saves::MineSaveData();
    _level = saved.level;
    _accumulated = std::max(saved.accumulatedOre, 0);
    _oreBuffer = saved.oreBuffer;
    _isLoaded = true;
    view->SetOwned(IsOwned(), /*immediately=*/true);
    _gameEvents->RaiseMineLevelChanged(mineConfig, _level);
    if (IsOwned()) {
        // CatchUp needs the rate and capacity of this level.
        ApplyLevel();
        // Offline ore counts from the end of the last sea scene, unless this mine saved later: a voyage cut short
        // (the process killed) would otherwise dig its hours again on top of a stock that holds them.
        const DateTime since = std::max(_timeSave->LastGameplay(), DateTime::Parse(saved.savedAt).value_or(DateTime()));
        // A clock set back counts as no time away. The saved timer is added, so a part-run
        // interval is not lost: 100 seconds away and 20 on the timer make 120.
        CatchUp(std::max(Time::UtcNow().SecondsSince(since), 0.0) + saved.timer);
    }
    UpdateBoxes();
}

void Mine::Save() {
    // Before Load the fields hold no real state and would overwrite the stored mine.
    if (!_isLoaded) {
        return;
    }
    const auto stored = _minesSave->TryGet(guid);
    const int level = stored ? std::max(stored->level, _level) : _level; // The cloud may have brought a higher one.
    _minesSave->Save(std::make_shared<Saves::MineSaveData>(Saves::MineSaveData{
        guid, _accumulated, _oreBuffer, _productionTimer.Elapsed(), level, Time::UtcNow().ToIsoText()}));
}

void Mine::ApplyLevel() {
    // A save may come from a version in which mines had more levels.
    const Data::MineConfig::LevelStats stats = mineConfig->GetLevel(std::min(_level, mineConfig->maxLevel)).value();
    _amountPerMinute = stats.amountPerMinute;
    _capacity = stats.capacity;
}

// Digs once for each full interval and leaves the rest on the timer: 100 seconds at an interval of
// 30 give three digs and 10 seconds. A full mine stops early and starts its timer from zero, so
// the surplus time is dropped.
void Mine::CatchUp(double seconds) {
    const double interval = _productionTimer.Duration();
    for (; seconds >= interval && !IsFull(); seconds -= interval) {
        Dig();
    }
    _productionTimer.SetElapsedTime(IsFull() ? 0.0f : static_cast<float>(Math::Clamp(seconds, 0.0, interval)));
}

void Mine::Update() {
    // A full mine holds its timer still until ore is taken.
    if (IsOwned() && !IsFull()) {
        _productionTimer.Update();
    }
}

// Adds one interval's yield and moves whole ore to the stock. At 30 seconds and 1.2 a minute each
// dig adds 0.6, so the second makes 1.2: one ore is stored and 0.2 stays. Whole ore beyond the
// capacity is discarded, not kept in the buffer.
void Mine::Dig() {
    _oreBuffer += _productionTimer.Duration() / SecondsPerMinute * _amountPerMinute;
    if (const int whole = Math::FloorToInt(_oreBuffer); whole >= 1) {
        _accumulated += std::min(whole, _capacity - _accumulated);
        _oreBuffer -= static_cast<float>(whole);
    }
}

void Mine::HandleOreDelivered() {
    // Checked again on arrival, because the stock may have filled while the cart was under way.
    if (!IsFull()) {
        Dig();
        UpdateBoxes();
    }
}

void Mine::UpdateBoxes() const {
    view->UpdateBoxes(_accumulated, _capacity);
}

void Mine::OnTriggerEnter(Collider& other) {
    if (const auto player = _offer.Enter(other)) {
        // Wind drift is off for as long as the ship is in the zone; OnTriggerExit turns it back
        // on.
        player->movementComponent->windDriftEnabled = false;
        _offer.Make();
        // A ship that returns while an earlier loading still runs must not start a second one on
        // the same stock.
        if (!_loading.IsRunning()) {
            _loading = StartRoutine(LoadOre(player->hold));
        }
    }
}

void Mine::OnTriggerExit(Collider& other) {
    if (const auto player = _offer.Exit(other)) {
        player->movementComponent->windDriftEnabled = true;
        _dialogsManager->GetDialog<MineUpgradePopup>()->HideDialog();
        // Cleared so that LoadOre does not stay paused after the ship has gone.
        _isDialogShown = false;
    }
}

void Mine::ShowPopup() {
    _isDialogShown = true;
    const auto popup = _dialogsManager->GetDialog<MineUpgradePopup>();
    popup->SetMine(*mineConfig, guid);
    popup->ShowDialog();
}

void Mine::HandlePopupClosed(const std::string& mineGuid) {
    // Only the mine that showed the popup renews its offer, and only once for each showing.
    if (mineGuid == guid && std::exchange(_isDialogShown, false)) {
        _offer.Renew();
    }
}

void Mine::HandleUpgraded(const std::string& mineGuid) {
    if (mineGuid != guid) {
        return;
    }
    // Must be read before _level changes, as it tells a purchase from an upgrade.
    const bool wasOwned = IsOwned();
    _level = _minesSave->TryGet(guid)->level; // The shop has recorded it.
    ApplyLevel();
    if (!wasOwned) {
        view->SetOwned(true, /*immediately=*/false);
        // A new mine starts partly filled, by a fraction of its capacity: 0.25 of 100 gives 25
        // ore. An upgrade keeps the stock it had.
        _accumulated = Math::Clamp(Math::RoundToInt(purchaseFillPercent * static_cast<float>(_capacity)), 0, _capacity);
    }
    UpdateBoxes();
    // Comes after the fill, so that the starting stock is stored too.
    Save();
    _gameEvents->RaiseMineLevelChanged(mineConfig, _level);
}

// Moves one step of ore at a time until the hold is gone, or until a step moves nothing and no
// ship is in the zone. Leaving the zone does not by itself stop a loading that still moves ore.
Routine Mine::LoadOre(Ref<Hold> hold) {
    // The plan is kept for as long as it moves ore: made anew from a shrinking stock, its steps would dwindle.
    std::optional<LoadPlan> plan;
    while (hold) {
        if (_isDialogShown) {
            co_await NextFrame();
            continue;
        }
        if (!plan) {
            plan = PlanLoading();
        }
        if (LoadStep(*hold, *plan)) {
            Save(); // The hold has stored its share already.
            co_await RealSeconds(spawnInterval);
        } else if (_offer.Visitor()) {
            // The stock is empty or the hold has no room. The ship is still here, so a new plan is
            // made next frame from whatever has been dug or freed by then.
            plan.reset();
            co_await NextFrame();
        } else {
            break;
        }
    }
}

// Spreads the stock over the steps that fit into maxLoadFlightDuration. With 2 seconds, a step
// each 0.25, 100 ore and pickups of at most 5, there are 8 steps; 20 pickups are needed, so 3 a
// step, and it is done in 7. A stock no larger than the number of steps uses the plan's default
// values.
Mine::LoadPlan Mine::PlanLoading() const {
    if (spawnInterval <= 0.0f || maxLoadFlightDuration <= 0.0f) {
        return {};
    }
    const int steps = std::max(Math::FloorToInt(maxLoadFlightDuration / spawnInterval), 1);
    if (_accumulated <= steps) {
        return {};
    }
    const int perPickupAmount = std::min(DivideRoundingUp(_accumulated, steps), _perPickup);
    return {perPickupAmount, DivideRoundingUp(DivideRoundingUp(_accumulated, perPickupAmount), steps)};
}

bool Mine::LoadStep(Hold& hold, LoadPlan plan) {
    int pickups = 0;
    for (; pickups < plan.pickupsPerStep; ++pickups) {
        // The last pickup takes what is left: 3 ore under a plan of 5 makes a pickup of 3.
        const int amount = std::min(plan.perPickupAmount, _accumulated);
        if (amount < 1 || !hold.CanFit(HoldResourceType::Ore, amount)) {
            break;
        }
        LoadPickup(hold, amount);
    }
    // One pickup is enough to count as progress; false tells LoadOre that nothing could be moved.
    return pickups > 0;
}

void Mine::LoadPickup(Hold& hold, int amount) {
    const Ref<Pickups::PickupObject> pickup =
        _pickupSpawner->GetPickup(CurrencyType::Ore, amount, view->OrePosition(), /*withOffset=*/true,
                                  /*destructable=*/false, /*canConsume=*/false);
    // Goes by what the pickup really carries, which is also the amount offered to the hold.
    _accumulated -= pickup->Amount();
    UpdateBoxes();
    // TryAddLoot answers with what did not fit, so the difference is what the hold took.
    if (const int taken = pickup->Amount() - hold.TryAddLoot(HoldResourceType::Ore, pickup->Amount()); taken > 0) {
        _gameEvents->RaiseOreCollected(mineConfig, taken);
    }
    // The ore is in the hold already and the jump is only for show. It runs on unscaled time, like
    // the wait between steps, and the pickup goes back to its pool on landing.
    Tweens::Jump(pickup->GetTransform(), hold.GetTransform().Position(), jumpPower, jumpTime)
        .SetUnscaled()
        .OnComplete({pickup, [pickup] { pickup->ReturnToPool(); }});
}

} // namespace Corvane::Structures::Smithing
