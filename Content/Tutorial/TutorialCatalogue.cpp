#include "Content/Tutorial/TutorialCatalogue.h"

#include "Content/Weapons/WeaponCatalogue.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Scene/PerRun.h"

namespace Content {

using namespace Engine;
using Corvane::Ship::ShipSideType;

TutorialCatalogue::TutorialCatalogue() {
    const JsonReader file = JsonReader::Load("Data/FirstShip.json");
    const auto* const cannon = PerRun<WeaponCatalogue>().Find(file.Get<std::string>("cannon"));
    if (cannon == nullptr) {
        file["cannon"].Fail("there is no such weapon");
    }
    ship = PerRun<ShipCatalogue>().Find(file.Get<std::string>("ship"));
    if (ship == nullptr) {
        file["ship"].Fail("there is no such ship");
    }
    for (const auto& [side, count] : file.Get<OrderedMap<ShipSideType, int>>("cannonsBySide")) {
        auto& mounted = saveConfig.tutorialWeapons.emplace_back();
        mounted.side = side;
        for (int spot = 0; spot < count; ++spot) {
            mounted.weapons[fmt::format("{}_spot_{}", side, spot)] = cannon;
        }
    }
}

} // namespace Content
