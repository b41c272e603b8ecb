#include "Tools/Drive/Autoplay/Quartermaster.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiListing.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"
#include "Scripts/Questlines/Corvane/Quests/BuyCannonQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/EvolveCannonQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeCannonQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeStatQuestData.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/UI/Shop/Items/ShipUpgradeItem.h"
#include "Scripts/UI/Shop/Items/WeaponShopItem.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/GunDeck.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;
using namespace Questlines::Corvane::Quests;
using Questlines::Core::QuestHandle;
using Questlines::Core::QuestState;

namespace {

/// More taps than any quest needs on one visit: one that gets nowhere waits for the next.
constexpr int MostTapsPerVisit = 24;

template <class T>
const T* DataOf(const QuestHandle& quest) {
    return dynamic_cast<const T*>(&quest.Data());
}

/// Coins kept back for upgrades when no ship is to be bought; below the cheapest gun, the armory is not visited.
constexpr int UpgradesReserve = 300;
constexpr int CheapestGun = 200;
/// Guns bought on one visit, at most.
constexpr int MostGunsPerVisit = 4;

/// Seconds that the quest's panel is waited for on a visit, before the guns are looked at.
constexpr double QuestPanelSeconds = 5.0;

/// What a tap opens fades in for this long.
constexpr double FadeSeconds = 0.5;

/// Where the ship's weapons are mounted, as the port shows them.
constexpr std::array<std::string_view, 6> Spots{"Left_spot_0",  "Left_spot_1",  "Right_spot_0",
                                                "Right_spot_1", "Front_spot_0", "Back_spot_0"};

bool IsUnlocked(std::string_view button) {
    const std::vector<UiEntry> entries = Widgets::Named(button);
    return !entries.empty() && entries.back().isInteractable;
}

bool IsDoneInPort(const QuestHandle& quest) {
    return DataOf<Questlines::Corvane::PortAction::IQuestPortAction>(quest) || DataOf<BuyShipQuestData>(quest);
}

} // namespace

void Quartermaster::Arrive() {
    _taps = 0;
    _isShortOfMeans = false;
    _openedQuest.clear();
    _questAwaitedSince.reset();
    _spotsTried = 0;
    _hasChosenBranch = false;
    _cannonLookedAt.clear();
    _gunsBought = 0;
    _isDoneShopping = false;
}

std::optional<std::string> Quartermaster::Act() {
    if (auto answer = AnswerPopup()) {
        return answer;
    }
    if (_taps >= MostTapsPerVisit) {
        _unaffordable = _workedOn; // Whatever held it up, the next try waits for another reason to come in.
    } else if (!_isShortOfMeans) {
        for (const auto& quest : Lookout::Quests()) {
            if (quest->State() == QuestState::Active && IsDoneInPort(*quest)) {
                if (auto step = WorkOn(*quest)) {
                    return step;
                }
                break;
            }
        }
    }
    if (auto purchase = BuyBetterGun()) {
        return purchase;
    }
    // What the quest opened is closed again, so that the ship can sail.
    if (Widgets::TapPoint("Close")) {
        return Tap("Close", "closing the shop");
    }
    if (Widgets::IsVisible("WeaponUpgradePopup")) {
        if (const std::optional<Vector2> nothing = Widgets::EmptyPoint()) {
            _driver->Touch().Tap(*nothing); // A touch on nothing puts the selected cannon back.
            return "putting the cannon back";
        }
    }
    return std::nullopt;
}

std::optional<std::string> Quartermaster::AnswerPopup() {
    if (Widgets::TapPoint("PurchaseConfirmationPopup/Confirm")) {
        return Tap("PurchaseConfirmationPopup/Confirm", "confirming a purchase");
    }
    if (Widgets::TapPoint("GemsExchangePopup/Cancel")) {
        _isShortOfMeans = true;
        _unaffordable = _workedOn;
        return Tap("GemsExchangePopup/Cancel", "turning down gems for the coins that are short");
    }
    return std::nullopt;
}

std::optional<std::string> Quartermaster::WorkOn(const QuestHandle& quest) {
    const std::string& id = quest.Data().analyticsId;
    _workedOn = id;
    std::optional<std::string> step;
    if (DataOf<UpgradeStatQuestData>(quest)) {
        step = UpgradeStat(quest);
    } else if (DataOf<UpgradeCannonQuestData>(quest) || DataOf<EvolveCannonQuestData>(quest)) {
        const auto* const evolution = DataOf<EvolveCannonQuestData>(quest);
        const auto* const upgrade = DataOf<UpgradeCannonQuestData>(quest);
        // A cannon that is not on the ship is looked for in the armory, where the quest leads: it is bought there.
        step = Widgets::IsVisible("WeaponsShopDialog")
                   ? BuyCannon(evolution ? evolution->targetModel : upgrade->targetModel)
                   : ImproveCannon(evolution ? evolution->targetModel : nullptr);
    } else if (DataOf<BuyCannonQuestData>(quest)) {
        step = BuyCannon(DataOf<BuyCannonQuestData>(quest)->targetModel);
    } else if (DataOf<BuyShipQuestData>(quest)) {
        return BuyShip(quest);
    }
    if (step) {
        return step;
    }
    // The quest knows where it is done: a tap on the panel opens it, once on each visit. What it opened and offered
    // nothing to do waits for another reason to come in.
    if (_openedQuest == id) {
        _unaffordable = id;
        return std::nullopt;
    }
    if (!Widgets::TapPoint("Quest")) {
        // The panel is away for a moment while a reward is claimed: the quest is waited for, or the guns bought
        // meanwhile would spend what it asks for.
        const double now = _driver->GetClock().Elapsed();
        if (!_questAwaitedSince) {
            _questAwaitedSince = now;
        }
        if (now - *_questAwaitedSince < QuestPanelSeconds) {
            return "waiting for the quest's panel, for " + id;
        }
        return std::nullopt;
    }
    _openedQuest = id;
    return Tap("Quest", "opening the place for " + id);
}

std::optional<std::string> Quartermaster::UpgradeStat(const QuestHandle& quest) {
    const auto stat = DataOf<UpgradeStatQuestData>(quest)->statType;
    for (const auto& item : FindAllInScene<Corvane::UI::Shop::Items::ShipUpgradeItem>()) {
        if (item->Config().effects.at(0).statType == stat && item->button && item->button->IsInteractable()) {
            const Vector2 point = item->button->GetComponent<RectTransform>()->ScreenRect().Center();
            _driver->Touch().Tap(point);
            ++_taps;
            return fmt::format("improving the ship's {}", EnumName(stat));
        }
    }
    return std::nullopt;
}

std::optional<std::string> Quartermaster::ImproveCannon(const Corvane::Weapon::Data::CannonModel* evolving) {
    const bool isEvolving = evolving != nullptr;
    // The tree opens on the cannon itself: the first branch that shows is chosen, once.
    if (isEvolving && Widgets::IsVisible("WeaponEvolutionDialog") && !_hasChosenBranch) {
        _hasChosenBranch = true;
        for (const auto& branch : evolving->evolutionBranches) {
            if (Widgets::TapPoint(branch.evolvedWeapon->id)) {
                return Tap(branch.evolvedWeapon->id, "choosing to evolve it into " + branch.evolvedWeapon->id);
            }
        }
    }
    const std::string_view button = isEvolving ? "Evolve" : "UpgradeWeapon";
    if (Widgets::TapPoint(button)) {
        if (!IsUnlocked(button)) {
            _isShortOfMeans = true;
            _unaffordable = _workedOn;
            return std::nullopt;
        }
        return Tap(button, isEvolving ? "evolving a cannon" : "upgrading a cannon");
    }
    if (isEvolving && Widgets::TapPoint("OpenEvolution")) {
        return Tap("OpenEvolution", "opening the evolution of a cannon");
    }
    // The quest picks the first cannon of its kind, which may not be the one that is ready to evolve.
    if (isEvolving && Widgets::IsVisible("WeaponUpgradePopup") && _spotsTried < std::ssize(Spots)) {
        const std::string_view spot = Spots[_spotsTried++];
        return Widgets::TapPoint(spot) ? Tap(spot, "looking at the cannon on " + std::string(spot)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> Quartermaster::BuyCannon(const Corvane::Weapon::Data::CannonModel* model) {
    if (!model || !Widgets::IsVisible("WeaponsShopDialog")) {
        _cannonLookedAt.clear();
        return std::nullopt;
    }
    // The shop opens on its first cannon, and closes once one is bought: the wanted one is looked at before each
    // purchase, or the button buys whatever the shop opened on.
    if (_cannonLookedAt == model->id && Widgets::TapPoint("BuyWeapon")) {
        _cannonLookedAt.clear();
        return Tap("BuyWeapon", "buying a " + model->id);
    }
    if (Widgets::TapPoint(model->id)) {
        _cannonLookedAt = model->id;
        return Tap(model->id, "looking at a " + model->id);
    }
    // Its cell lies further down the stock, out of sight: the list is pushed up, a row at a time.
    const std::vector<Engine::UiEntry> stock = Widgets::Named("WeaponsShopDialog/Stock");
    if (stock.empty()) {
        return std::nullopt;
    }
    const Engine::Rect& list = stock.back().rect;
    const Vector2 low = list.Min() + list.Size() * Vector2{0.5f, 0.2f};
    _driver->Touch().Drag(low, low + Vector2{0.0f, list.Size().y * 0.5f});
    _driver->Wait(FadeSeconds);
    ++_taps;
    return "looking down the stock for a " + model->id;
}

std::optional<std::string> Quartermaster::BuyShip(const QuestHandle& quest) {
    const auto* const wanted = DataOf<BuyShipQuestData>(quest)->targetModel;
    const auto shipyard = FindInScene<Corvane::Port::ShipsController>();
    if (!wanted || !shipyard) {
        return std::nullopt;
    }
    if (shipyard->SelectedModel() != wanted) {
        return Widgets::TapPoint("NextShip") ? Tap("NextShip", "looking for the " + wanted->id) : std::nullopt;
    }
    return Widgets::TapPoint("BuyShip") ? Tap("BuyShip", "buying the " + wanted->id) : std::nullopt;
}

bool Quartermaster::IsShipWanted() {
    return std::ranges::any_of(Lookout::Quests(), [](const auto& quest) {
        const auto* const ship = DataOf<BuyShipQuestData>(*quest);
        return ship && ship->targetModel && quest->State() == QuestState::Active;
    });
}

int Quartermaster::Reserve() {
    for (const auto& quest : Lookout::Quests()) {
        if (const auto* const ship = DataOf<BuyShipQuestData>(*quest);
            ship && ship->targetModel && quest->State() == QuestState::Active) {
            return ship->targetModel->price;
        }
        // A gun that the quest asks for is the better gun: it is saved for rather than a lesser one bought first.
        if (const auto* const gun = DataOf<BuyCannonQuestData>(*quest);
            gun && gun->targetModel && quest->State() == QuestState::Active) {
            return gun->targetModel->price;
        }
    }
    return UpgradesReserve;
}

namespace {

/// The lowest tier among the guns on the ship at sea, those for crews aside; none when there is none.
int WeakestTierAtSea() {
    int weakest = std::numeric_limits<int>::max();
    if (const auto player = Lookout::Player()) {
        for (const auto side : EnumValues<Corvane::Ship::ShipSideType>) {
            if (const auto mounted = player->fireComponent->GetSide(side)) {
                for (const auto& cannon : mounted->Cannons()) {
                    if (const auto* const model = cannon->Model(); model && !Lookout::IsForCrews(model->id)) {
                        weakest = std::min(weakest, model->tier);
                    }
                }
            }
        }
    }
    return weakest;
}

bool IsSoldOnThisSea(const Corvane::Weapon::Data::CannonModel& model) {
    const int location = SceneManager::ProjectContainer().Resolve<Corvane::Saves::LocationSave>().CurrentLocationId();
    return model.presentInShop && model.locationsRange.min <= location && location <= model.locationsRange.max &&
           model.currency == Corvane::Economy::CurrencyType::Coins && !Lookout::IsForCrews(model.id);
}

const std::vector<const Corvane::Weapon::Data::CannonModel*>& Armory() {
    return SceneManager::ProjectContainer().Resolve<Corvane::Game::GameSettings>().availableWeapon;
}

} // namespace

bool Quartermaster::IsOutdated() {
    const int weakest = WeakestTierAtSea();
    return std::ranges::any_of(Armory(), [&](const auto* model) { return IsSoldOnThisSea(*model); }) &&
           std::ranges::none_of(Armory(),
                                [&](const auto* model) { return IsSoldOnThisSea(*model) && model->tier <= weakest; });
}

bool Quartermaster::IsBetterGunAffordable() {
    const auto player = Lookout::Player();
    if (!player) {
        return false;
    }
    const int weakest = WeakestTierAtSea();
    auto& container = SceneManager::ProjectContainer();
    // The coins in the hold are paid at the jetty.
    const int carried = player->hold ? player->hold->GetAmount(Corvane::Holding::HoldResourceType::Coins) : 0;
    const int spare = container.Resolve<Corvane::Economy::CurrencyModel>()
                          .TryGetValue(Corvane::Economy::CurrencyType::Coins)
                          .value_or(0) +
                      carried - Reserve();
    return std::ranges::any_of(Armory(), [&](const auto* model) {
        return IsSoldOnThisSea(*model) && model->price <= spare && model->tier > weakest;
    });
}

std::optional<std::string> Quartermaster::BuyBetterGun() {
    // A spot left empty is filled as well, when the dock has nothing for it: a gun more is worth more than a level.
    // What the dock holds is mounted first: a gun bought has to beat the weakest that is left then, or it would only
    // lie in the dock.
    const int weakest = GunDeck::WeakestOnceMounted();
    const bool isSpotEmpty = weakest == 0;
    // And so is a gun worth less than any that the armory sells here, left from an earlier sea.
    const bool isOutdated = std::ranges::any_of(Armory(), [](const auto* model) { return IsSoldOnThisSea(*model); }) &&
                            std::ranges::none_of(Armory(), [&](const auto* model) {
                                return IsSoldOnThisSea(*model) && GunDeck::Worth(model->id, model, 0) <= weakest;
                            });
    if (!(_isOutgunned || isSpotEmpty || isOutdated) || _isDoneShopping || _taps >= MostTapsPerVisit) {
        return std::nullopt;
    }
    const auto& wallet = _driver->Resolve<Corvane::Economy::CurrencyModel>();
    const int spare = wallet.TryGetValue(Corvane::Economy::CurrencyType::Coins).value_or(0) - Reserve();
    if (spare < CheapestGun || weakest == std::numeric_limits<int>::max()) {
        _isDoneShopping = true;
        return std::nullopt;
    }
    if (!Widgets::IsVisible("WeaponsShopDialog")) {
        return Widgets::TapPoint("Armory") ? Tap("Armory", "opening the armory to look for a better gun")
                                           : std::nullopt;
    }
    const std::size_t owned = _driver->Resolve<Corvane::Saves::WeaponsSave>().OwnedWeapons().size();
    if (std::exchange(_gunsOwned, owned) < owned && ++_gunsBought >= MostGunsPerVisit) {
        _isDoneShopping = true;
        return std::nullopt;
    }
    const int location = _driver->Resolve<Corvane::Saves::LocationSave>().CurrentLocationId();
    const Corvane::Weapon::Data::CannonModel* best = nullptr;
    for (const auto& item : FindAllInScene<Corvane::UI::Shop::Items::WeaponShopItem>()) {
        const auto& model = item->Model();
        const bool isSoldHere =
            model.presentInShop && model.locationsRange.min <= location && location <= model.locationsRange.max;
        const int worth = GunDeck::Worth(model.id, &model, 0);
        if (isSoldHere && model.currency == Corvane::Economy::CurrencyType::Coins && model.price <= spare &&
            worth > weakest && (!best || worth > GunDeck::Worth(best->id, best, 0))) {
            best = &model;
        }
    }
    if (!best) {
        _isDoneShopping = true;
        return std::nullopt;
    }
    return BuyCannon(best);
}

std::optional<std::string> Quartermaster::Tap(std::string_view name, std::string what) {
    _driver->Touch().Tap(name);
    _driver->Wait(FadeSeconds);
    ++_taps;
    return what;
}

} // namespace Drive::Autoplay
