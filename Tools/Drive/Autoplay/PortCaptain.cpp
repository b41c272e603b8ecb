#include "Tools/Drive/Autoplay/PortCaptain.h"

#include "Engine/UI/UiListing.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

namespace {

std::string FindShipOnShow() {
    const auto shipyard = Engine::FindInScene<Corvane::Port::ShipsController>();
    return shipyard && shipyard->SelectedModel() ? shipyard->SelectedModel()->id : "ship on show";
}

/// What the Go button says while the second ship waits to be taken out on its lesson.
constexpr std::string_view BoardingLessonLabel = "Try Boarding!";

std::string GoLabel() {
    const std::vector<Engine::UiEntry> says = Widgets::Named("Go/Label");
    if (!says.empty()) {
        return says.back().text;
    }
    const std::vector<Engine::UiEntry> go = Widgets::Named("Go");
    return go.empty() ? "" : go.back().text;
}

/// A lesson begins a moment after the port has opened.
constexpr double LookAroundSeconds = 3.0;

} // namespace

void PortCaptain::Arrive() {
    _arrivalTime = _driver->GetClock().Elapsed();
    _quartermaster.Arrive();
    _gunDeck.Arrive();
    _armourer.Arrive();
    _commodore.Arrive();
    _hasTriedMounting = false;
    _hasMountedGunForCrews = false;
}

std::optional<std::string> PortCaptain::MountGunForCrews() {
    if (_hasMountedGunForCrews || !Lookout::IsBoardingWanted()) {
        return std::nullopt;
    }
    std::string inDock;
    std::string freeBerth; ///< In the dock.
    std::string freeSpot;  ///< On the ship.
    for (const auto& slot : Engine::FindAllInScene<Corvane::Inventory::InventorySlot>()) {
        const std::string& name = slot->GetGameObject().Name();
        const bool isDock = name.starts_with("Dock_");
        if (!Widgets::TapPoint(name)) {
            continue;
        }
        if (const auto& item = slot->Item(); item && Lookout::IsForCrews(item->id)) {
            if (!isDock) {
                return std::nullopt; // Mounted already.
            }
            inDock = name;
        } else if (!item && (isDock || name.starts_with("Left_") || name.starts_with("Right_"))) {
            (isDock ? freeBerth : freeSpot) = name; // A broadside gun: the bow and the stern seldom bear.
        }
    }
    if (inDock.empty()) {
        return std::nullopt;
    }
    if (!freeSpot.empty()) {
        _hasMountedGunForCrews = true;
        _driver->Touch().Tap(inDock);
        _driver->Touch().Tap(freeSpot);
        return "mounting grapeshot from the dock on " + freeSpot + ", to board with";
    }
    // A spot is cleared first: a starboard gun goes to the dock.
    constexpr std::string_view Spot = "Right_spot_0";
    if (freeBerth.empty() || !Widgets::TapPoint(Spot)) {
        _hasMountedGunForCrews = true; // Nowhere to put it on this visit.
        return std::nullopt;
    }
    _driver->Touch().Tap(Spot);
    _driver->Touch().Tap(freeBerth);
    return "taking a gun off " + std::string(Spot) + " to make room for grapeshot";
}

std::string PortCaptain::Act() {
    _driver->Touch().Release(); // A finger still on the stick from sea holds up the lessons.
    if (_driver->GetClock().Elapsed() - _arrivalTime < LookAroundSeconds) {
        return "looking around the port";
    }
    if (_lesson.TryFollowHand()) {
        return "following the pointing hand in port";
    }
    if (_armourer.IsAtWork()) {
        if (auto levelling = _armourer.Act()) {
            return *levelling;
        }
    }
    if (auto shifting = _commodore.Act()) {
        return *shifting;
    }
    if (auto errand = _quartermaster.Act()) {
        return *errand;
    }
    if (auto mounting = MountGunForCrews()) {
        return *mounting;
    }
    if (auto arming = _gunDeck.Act()) {
        return *arming;
    }
    if (auto levelling = _armourer.Act()) {
        return *levelling;
    }
    if (GoLabel() == BoardingLessonLabel && Widgets::TapPoint("Go")) {
        _driver->Touch().Tap("Go");
        return "setting out on the boarding lesson";
    }
    if (const auto shipyard = Engine::FindInScene<Corvane::Port::ShipsController>();
        shipyard && shipyard->SelectedModel() && !shipyard->TryGetSelectedShipData() &&
        Widgets::TapPoint("PreviousShip")) {
        _driver->Touch().Tap("PreviousShip");
        return "going back from a ship on sale to one of its own";
    }
    if (const std::vector<Engine::UiEntry> go = Widgets::Named("Go"); !go.empty() && !go.back().isInteractable) {
        // A ship that has handed its cannons to a new one takes the first that lies in the dock.
        if (!_hasTriedMounting && Widgets::TapPoint("Dock_0") && Widgets::TapPoint("Left_spot_0")) {
            _hasTriedMounting = true;
            _driver->Touch().Tap("Dock_0");
            _driver->Touch().Tap("Left_spot_0");
            return "mounting a cannon from the dock";
        }
        return fmt::format("unable to set sail in the {}: its Go button is locked, and says \"{}\"", FindShipOnShow(),
                           GoLabel());
    }
    if (Widgets::TapPoint("Go")) {
        _driver->Touch().Tap("Go");
        return "setting sail";
    }
    return "waiting for the port's Go button";
}

} // namespace Drive::Autoplay
