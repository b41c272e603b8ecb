/*
 * Loads the loot data into the hold's entries and the pickup values of three currencies, then
 * gives the pool a template for every PickupType, whether or not a currency lists it.
 */
#include "Content/Loot/LootCatalogue.h"

#include "Content/Loot/Cargo.h"
#include "Engine/Core/JsonReader.h"
#include "Scripts/PickupObjects/PickupObject.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Pickups;
using Corvane::Economy::CurrencyType;
using HoldEntry = Corvane::Holding::Data::HoldResourceConfig::Entry;

namespace {

constexpr int PickupsOfEachType = 6;

HoldEntry ReadHoldEntry(const JsonReader& json) {
    HoldEntry entry{.type = json.Get<Corvane::Holding::HoldResourceType>("type")};
    json.Read("volumePerUnit", entry.volumePerUnit);
    json.Read("color", entry.color);
    json.Read("autoDepositToWallet", entry.autoDepositToWallet);
    json.Read("targetCurrency", entry.targetCurrency);
    return entry;
}

// Refuses an empty map and any value below 1: 0 fails, 1 passes. A bad value fails on its own
// entry rather than on the whole map, so the error belongs to the kind of pickup at fault.
OrderedMap<PickupType, int> ReadDenominations(const JsonReader& json) {
    auto values = json.As<OrderedMap<PickupType, int>>();
    if (values.IsEmpty()) {
        json.Fail("expected at least one kind of pickup");
    }
    for (const auto& [type, value] : values) {
        if (value < 1) {
            json[EnumName(type)].Fail("expected 1 or more");
        }
    }
    return values;
}

} // namespace

LootCatalogue::LootCatalogue() {
    const JsonReader json = JsonReader::Load("Data/Loot.json");
    for (const JsonReader& entry : json["hold"].Items()) {
        holdConfig.entries.push_back(ReadHoldEntry(entry));
    }
    for (const CurrencyType currency : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Ore}) {
        pickupsMap.maps.push_back({currency, ReadDenominations(json["pickups"][EnumName(currency)])});
    }
    pickupsPool.pool.poolSize = PickupsOfEachType;
    for (const PickupType type : EnumValues<PickupType>) {
        // The template keeps a reference to this object's own pool, so a copied or moved catalogue
        // would hold templates that still point to the old one.
        pickupsPool.pool.SetPrefab(type, PickupTemplate(type, pickupsPool));
    }
}

} // namespace Content
