#include "Tools/Drive/Autoplay/Armourer.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Corvane/Quests/DefeatBossQuestData.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/GunDeck.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

constexpr std::string_view UpgradeButton = "UpgradeWeapon";
constexpr std::string_view Card = "WeaponUpgradePopup";
/// More taps than the levels that one visit's coins buy: one that gets nowhere waits for the next visit.
constexpr int MostTapsPerVisit = 40;
/// What a tap opens fades in for this long.
constexpr double FadeSeconds = 0.5;

/// The spot of the weakest gun whose next level the purse pays for; empty when there is none. And what the cheapest
/// next level of any gun costs, paid for or not.
std::string ChooseSpot(int coins, std::optional<int>& cheapest) {
    std::string chosen;
    int chosenWorth = 0;
    cheapest.reset();
    for (const auto& slot : FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const std::string& name = slot->GetGameObject().Name();
        const auto& gun = slot->Item();
        if (!GunDeck::IsShipSpot(name) || !gun || !gun->model || Lookout::IsForCrews(gun->id) ||
            !Widgets::TapPoint(name)) {
            continue;
        }
        const auto* const next = gun->model->UpgradeConfig()[gun->level + 1];
        const int worth = GunDeck::Worth(gun->id, gun->model, gun->level);
        if (next && (!cheapest || next->price < *cheapest)) {
            cheapest = next->price;
        }
        if (next && next->price <= coins && (chosen.empty() || worth < chosenWorth)) {
            chosen = name;
            chosenWorth = worth;
        }
    }
    return chosen;
}

} // namespace

bool Armourer::IsBossAhead() {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() == Questlines::Core::QuestState::Active &&
            dynamic_cast<const Questlines::Corvane::Quests::DefeatBossQuestData*>(&quest->Data()) != nullptr) {
            return true;
        }
    }
    return false;
}

void Armourer::Arrive() {
    _taps = 0;
    _selected.clear();
    _hasLevelled = false;
}

std::optional<std::string> Armourer::Act() {
    if (!IsBossAhead()) {
        return PutBack();
    }
    const auto& wallet = _driver->Resolve<Corvane::Economy::CurrencyModel>();
    const int coins = wallet.TryGetValue(Corvane::Economy::CurrencyType::Coins).value_or(0);
    const std::string spot = ChooseSpot(coins, _nextLevelPrice);
    if (_taps >= MostTapsPerVisit) {
        return PutBack();
    }
    if (spot.empty()) {
        return PutBack();
    }
    ++_taps;
    if (_selected != spot || !Widgets::IsVisible(Card)) {
        if (auto closing = PutBack()) {
            return closing; // Another gun's card is open: it goes back first.
        }
        _selected = spot;
        _driver->Touch().Tap(spot);
        _driver->Wait(FadeSeconds);
        return "looking at the gun on " + spot + ", to level it for the boss";
    }
    if (!Widgets::TapPoint(UpgradeButton)) {
        _taps = MostTapsPerVisit; // The card offers no level: nothing more on this visit.
        return PutBack();
    }
    _driver->Touch().Tap(UpgradeButton);
    _driver->Wait(FadeSeconds);
    _hasLevelled = true;
    return "levelling the gun on " + spot + " for the boss";
}

std::optional<std::string> Armourer::PutBack() {
    if (_selected.empty()) {
        return std::nullopt;
    }
    _selected.clear();
    if (!Widgets::IsVisible(Card)) {
        return std::nullopt;
    }
    if (const std::optional<Vector2> nothing = Widgets::EmptyPoint()) {
        _driver->Touch().Tap(*nothing); // A touch on nothing puts the selected gun back.
        _driver->Wait(FadeSeconds);
        return "putting the levelled gun back";
    }
    return std::nullopt;
}

} // namespace Drive::Autoplay
