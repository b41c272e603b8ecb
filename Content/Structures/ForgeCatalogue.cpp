/*
 * Reads the forge's upgrades from Data/Forge.json into a list, one for each ForgeUpgrade value.
 * The enum leads and the file is looked up by name, so the list follows the order of the enum
 * whatever the order in the file.
 */
#include "Content/Structures/ForgeCatalogue.h"

#include "Engine/Core/JsonReader.h"

namespace Content {

using namespace Engine;
using Corvane::Structures::Smithing::ForgeUpgrade;
using StatsSystem::Data::UpgradeMode;

ForgeCatalogue::ForgeCatalogue() {
    const JsonReader file = JsonReader::Load("Data/Forge.json");
    for (const ForgeUpgrade type : EnumValues<ForgeUpgrade>) {
        const JsonReader entry = file[EnumName(type)];
        // Use this reference within one pass only, as adding the next upgrade may move the list.
        auto& upgrade = upgrades.upgrades.emplace_back();
        upgrade.upgradeType = type;
        upgrade.title = entry.Get<std::string>("title");
        upgrade.description = entry.Get<std::string>("description");
        upgrade.icon = Sprite(entry.Get<std::string>("icon"));
        upgrade.maxLevel = entry.Get<int>("maxLevel");
        upgrade.mode = entry.Get<UpgradeMode>("mode");
        upgrade.valuePerLevel = entry.Get<float>("valuePerLevel");
        // An upgrade can cost several currencies, each with its own base price and increase.
        for (const JsonReader& price : entry["prices"].Items()) {
            upgrade.prices.push_back({price.Get<Corvane::Economy::CurrencyType>("type"), price.Get<int>("basePrice"),
                                      price.Get<int>("increasePerLevel")});
        }
        // Checked as soon as the data is loaded, and reported on the "mode" entry so that the
        // message points at the value to change.
        if (type == ForgeUpgrade::Armor && upgrade.mode != UpgradeMode::Flat) {
            entry["mode"].Fail("expected Flat: ships have no armour of their own to take a percentage of");
        }
    }
}

} // namespace Content
