#include "Tools/Drive/Autoplay/Commodore.h"

#include "Engine/Scene/ComponentLookups.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Tools/Drive/Autoplay/GunDeck.h"
#include "Tools/Drive/Autoplay/Quartermaster.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

namespace {

/// What a tap opens or moves settles in this long.
constexpr double SettleSeconds = 0.5;
/// Taps on one visit, at most: the shipyard's carousel and the dock have fewer.
constexpr int MostMovesPerVisit = 24;

/// Where a ship stands in the shipyard's order, which is also the order of their strength; -1 when it is not sold.
int RankOf(const Corvane::Game::GameSettings& settings, const Corvane::Ship::Data::ShipModel* model) {
    const auto found = std::ranges::find(settings.availableShips, model);
    return found == settings.availableShips.end() ? -1 : static_cast<int>(found - settings.availableShips.begin());
}

int StrongestOwnedRank(const Corvane::Game::GameSettings& settings, const Corvane::Saves::ShipsSave& ships) {
    int strongest = -1;
    for (const auto& ship : ships.OwnedShips()) {
        strongest = std::max(strongest, RankOf(settings, settings.GetShipByID(ship->id)));
    }
    return strongest;
}

} // namespace

std::optional<std::string> Commodore::Act() {
    const auto shipyard = Engine::FindInScene<Corvane::Port::ShipsController>();
    // The boarding lesson takes the second ship out on its own terms.
    if (!shipyard || !shipyard->SelectedModel() || _moves >= MostMovesPerVisit ||
        !_driver->Resolve<Corvane::Saves::TutorialSave>().IsTutorialCompleted(Corvane::Saves::TutorialType::Boarding)) {
        return std::nullopt;
    }
    const auto& settings = _driver->Resolve<Corvane::Game::GameSettings>();
    const int strongest = StrongestOwnedRank(settings, _driver->Resolve<Corvane::Saves::ShipsSave>());
    const int onShow = RankOf(settings, shipyard->SelectedModel());
    if (strongest < 0 || onShow < 0 || onShow == strongest) {
        return std::nullopt;
    }
    // A ship on sale that a quest asks for is being looked at to be bought, not to be sailed away from.
    if (!shipyard->TryGetSelectedShipData() && Quartermaster::IsShipWanted()) {
        return std::nullopt;
    }
    // The ship that is left behind hands its guns to the dock.
    if (shipyard->TryGetSelectedShipData()) {
        std::string mounted;
        std::string freeBerth;
        for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
            const std::string& name = slot->GetGameObject().Name();
            if (!Widgets::TapPoint(name)) {
                continue;
            }
            if (name.starts_with("Dock_") && !slot->Item() && freeBerth.empty()) {
                freeBerth = name;
            } else if (GunDeck::IsShipSpot(name) && slot->Item() && mounted.empty()) {
                mounted = name;
            }
        }
        if (!mounted.empty() && !freeBerth.empty()) {
            ++_moves;
            _driver->Touch().Tap(mounted);
            _driver->Touch().Tap(freeBerth);
            _driver->Wait(SettleSeconds);
            return fmt::format("taking the gun off {} to the dock, for the {}", mounted,
                               settings.availableShips[strongest]->id);
        }
    }
    const std::string_view arrow = strongest > onShow ? "NextShip" : "PreviousShip";
    if (!Widgets::TapPoint(arrow)) {
        return std::nullopt;
    }
    ++_moves;
    _driver->Touch().Tap(arrow);
    _driver->Wait(SettleSeconds);
    return fmt::format("going over to the {}, the strongest ship of our own", settings.availableShips[strongest]->id);
}

} // namespace Drive::Autoplay
