#include "Tools/Drive/Autoplay/GunDeck.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

namespace {

/// More moves than any ship needs on one visit: one whose taps get nowhere leaves it for the next.
constexpr int MostMovesPerVisit = 16;

struct Spot {
    std::string name;
    int worth = 0; ///< Of the gun on it; 0 for none.
    bool isEmpty = true;
    bool isForCrews = false;
};

int WorthOf(const Corvane::Data::ItemData& gun) {
    return GunDeck::Worth(gun.id, gun.model, gun.level);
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

int GunDeck::WeakestMounted() {
    int weakest = std::numeric_limits<int>::max();
    for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const std::string& name = slot->GetGameObject().Name();
        const auto& gun = slot->Item();
        if (IsShipSpot(name) && !(gun && Lookout::IsForCrews(gun->id))) {
            weakest = std::min(weakest, gun ? WorthOf(*gun) : 0);
        }
    }
    return weakest;
}

bool GunDeck::IsSpareInDock() {
    for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const auto& gun = slot->Item();
        if (slot->GetGameObject().Name().starts_with("Dock_") && gun && !Lookout::IsForCrews(gun->id)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> GunDeck::Act() {
    if (_moves >= MostMovesPerVisit) {
        return std::nullopt;
    }
    std::vector<Spot> spots;
    std::string bestInDock;
    int bestInDockWorth = 0;
    std::string freeBerth;
    for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const std::string& name = slot->GetGameObject().Name();
        if (!Widgets::TapPoint(name)) {
            continue;
        }
        const auto& gun = slot->Item();
        if (name.starts_with("Dock_")) {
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
    if (bestInDock.empty()) {
        return std::nullopt;
    }
    // The weakest spot that is not kept for crews.
    const Spot* weakest = nullptr;
    for (const Spot& spot : spots) {
        if (!spot.isForCrews && (!weakest || spot.worth < weakest->worth)) {
            weakest = &spot;
        }
    }
    if (!weakest || weakest->worth >= bestInDockWorth) {
        return std::nullopt;
    }
    ++_moves;
    if (weakest->isEmpty) {
        _driver->Touch().Tap(bestInDock);
        _driver->Touch().Tap(weakest->name);
        return fmt::format("mounting the better gun from {} on {}", bestInDock, weakest->name);
    }
    if (freeBerth.empty()) {
        _moves = MostMovesPerVisit; // The dock is full: the ship keeps what it has on this visit.
        return std::nullopt;
    }
    _driver->Touch().Tap(weakest->name);
    _driver->Touch().Tap(freeBerth);
    return fmt::format("taking the weaker gun off {} to make room for a better one", weakest->name);
}

} // namespace Drive::Autoplay
