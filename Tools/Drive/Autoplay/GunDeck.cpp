#include "Tools/Drive/Autoplay/GunDeck.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

namespace {

/// More moves than any ship needs on one visit, the dock's pages turned included: one whose taps get nowhere leaves
/// it for the next.
constexpr int MostMovesPerVisit = 24;

struct Spot {
    std::string name;
    int worth = 0; ///< Of the gun on it; 0 for none.
    bool isEmpty = true;
    bool isForCrews = false;
};

int WorthOf(const Corvane::Data::ItemData& gun) {
    return GunDeck::Worth(gun.id, gun.model, gun.level);
}

/// Whether a button of the dock shows and takes a touch.
bool IsOpen(std::string_view button) {
    const std::vector<Engine::UiEntry> entries = Widgets::Named(button);
    return Widgets::TapPoint(button) && !entries.empty() && entries.back().isInteractable;
}

} // namespace

bool GunDeck::IsShipSpot(std::string_view name) {
    return name.starts_with("Left_") || name.starts_with("Right_") || name.starts_with("Front_") ||
           name.starts_with("Back_");
}

int GunDeck::Worth(std::string_view id, const Corvane::Weapon::Data::CannonModel* model, int level) {
    constexpr int LevelsPerTier = 10;
    if (Lookout::IsForCrews(id)) {
        return 0;
    }
    // A gun in the dock may not have its model looked up yet; its id ends in its tier.
    const std::size_t digit = id.find_last_of('_');
    const int tier = model                        ? model->tier
                     : digit != std::string::npos ? std::atoi(std::string(id.substr(digit + 1)).c_str())
                                                  : 0;
    return 1 + tier * LevelsPerTier + level;
}

std::vector<int> GunDeck::SpareWorths() {
    auto& container = Engine::SceneManager::ProjectContainer();
    const auto& ships = container.Resolve<Corvane::Saves::ShipsSave>().OwnedShips();
    std::vector<int> worths;
    for (const auto& gun : container.Resolve<Corvane::Saves::WeaponsSave>().OwnedWeapons()) {
        // The dock holds what no ship of ours carries, as it lists it.
        const bool isMounted = std::ranges::any_of(ships, [&gun](const auto& ship) {
            return Corvane::Saves::FindEntry(ship->equipment, &Corvane::Saves::ShipSaveData::EquipmentData::guid,
                                             gun->guid) != nullptr;
        });
        if (!isMounted && !Lookout::IsForCrews(gun->id)) {
            worths.push_back(WorthOf(*gun));
        }
    }
    std::ranges::sort(worths, std::greater{});
    return worths;
}

int GunDeck::WeakestOnceMounted() {
    std::vector<int> spots;
    for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const auto& gun = slot->Item();
        if (IsShipSpot(slot->GetGameObject().Name()) && !(gun && Lookout::IsForCrews(gun->id))) {
            spots.push_back(gun ? WorthOf(*gun) : 0);
        }
    }
    if (spots.empty()) {
        return std::numeric_limits<int>::max();
    }
    // The strongest spare takes the weakest spot, the next the next: what comes off is weaker than all that stays.
    std::ranges::sort(spots);
    const std::vector<int> spares = SpareWorths();
    for (std::size_t index = 0; index < spots.size() && index < spares.size(); ++index) {
        spots[index] = std::max(spots[index], spares[index]);
    }
    return std::ranges::min(spots);
}

std::optional<std::string> GunDeck::Act() {
    if (_moves >= MostMovesPerVisit) {
        return std::nullopt;
    }
    std::vector<Spot> spots;
    std::string bestInDock;
    int bestInDockWorth = 0;
    std::string freeBerth;
    std::string anyBerth;
    for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const std::string& name = slot->GetGameObject().Name();
        if (!Widgets::TapPoint(name)) {
            continue;
        }
        const auto& gun = slot->Item();
        if (name.starts_with("Dock_")) {
            if (anyBerth.empty()) {
                anyBerth = name;
            }
            if (!gun && freeBerth.empty()) {
                freeBerth = name;
            } else if (gun && WorthOf(*gun) > bestInDockWorth) {
                bestInDock = name;
                bestInDockWorth = WorthOf(*gun);
            }
        } else if (IsShipSpot(name)) {
            spots.push_back({name, gun ? WorthOf(*gun) : 0, !gun, gun && Lookout::IsForCrews(gun->id)});
        }
    }
    // The weakest spot that is not kept for crews.
    const Spot* weakest = nullptr;
    for (const Spot& spot : spots) {
        if (!spot.isForCrews && (!weakest || spot.worth < weakest->worth)) {
            weakest = &spot;
        }
    }
    const std::vector<int> spares = SpareWorths();
    if (!weakest || spares.empty() || spares.front() <= weakest->worth) {
        return std::nullopt;
    }
    if (bestInDockWorth < spares.front()) {
        return TurnPage(); // The strongest lies on another page.
    }
    ++_moves;
    if (weakest->isEmpty) {
        _driver->Touch().Tap(bestInDock);
        _driver->Touch().Tap(weakest->name);
        return fmt::format("mounting the better gun from {} on {}", bestInDock, weakest->name);
    }
    // A gun taken off goes to the end of the dock, whichever of its slots is touched.
    const std::string& berth = freeBerth.empty() ? anyBerth : freeBerth;
    if (berth.empty()) {
        _moves = MostMovesPerVisit; // The dock is away: the ship keeps what it has on this visit.
        return std::nullopt;
    }
    _driver->Touch().Tap(weakest->name);
    _driver->Touch().Tap(berth);
    return fmt::format("taking the weaker gun off {} to make room for a better one", weakest->name);
}

std::optional<std::string> GunDeck::TurnPage() {
    constexpr std::string_view Next = "Dock/NextPage";
    constexpr std::string_view Previous = "Dock/PreviousPage";
    // Onwards to the last page, then back to the first.
    if (!_isPagingBack && !IsOpen(Next)) {
        _isPagingBack = true;
    } else if (_isPagingBack && !IsOpen(Previous)) {
        _isPagingBack = false;
    }
    const std::string_view button = _isPagingBack ? Previous : Next;
    if (!IsOpen(button)) {
        return std::nullopt;
    }
    ++_moves;
    _driver->Touch().Tap(button);
    return fmt::format("turning the dock's page {} for a better gun", _isPagingBack ? "back" : "on");
}

} // namespace Drive::Autoplay
