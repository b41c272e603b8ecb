/*
 * Loads the mines when constructed, checks their numbers against lower bounds, and then answers
 * lookups by id. Find leaves an unknown id to the caller, while Require reports it on the JSON
 * value that named it. Both hand out the stored config itself, so an answer is good only as long
 * as the catalogue lives.
 */
#include "Content/Structures/MineCatalogue.h"

#include "Engine/Core/JsonReader.h"

namespace Content {

using namespace Engine;
using Corvane::Economy::CurrencyType;

namespace {

// The bound is inclusive and is checked on the field after reading: with a least of 1, a capacity
// of 1 passes and 0 fails with "expected 1 or more".
template <class T>
void ReadAtLeast(const JsonReader& json, std::string_view key, T& field, T least) {
    json.Read(key, field);
    if (field < least) {
        json[key].Fail(fmt::format("expected {} or more", least));
    }
}

void ReadMine(const JsonReader& json, MineCatalogue::MineConfig& mine) {
    ReadAtLeast(json, "maxLevel", mine.maxLevel, 0);
    ReadAtLeast(json, "baseAmountPerMinute", mine.baseAmountPerMinute, 0.1f);
    ReadAtLeast(json, "amountPerMinuteIncreasePerLevel", mine.amountPerMinuteIncreasePerLevel, 0.0f);
    ReadAtLeast(json, "baseMaxCapacity", mine.baseMaxCapacity, 1);
    ReadAtLeast(json, "maxCapacityIncreasePerLevel", mine.maxCapacityIncreasePerLevel, 0);
    for (const JsonReader& entry : json["prices"].Items()) {
        auto& price = mine.prices.emplace_back();
        price.type = entry.Get<CurrencyType>("type");
        if (price.type != CurrencyType::Coins && price.type != CurrencyType::Steel) {
            entry["type"].Fail("expected Coins or Steel: a mine's popup shows no other price");
        }
        ReadAtLeast(entry, "basePrice", price.basePrice, 0);
        ReadAtLeast(entry, "increasePerLevel", price.increasePerLevel, 0);
    }
}

} // namespace

MineCatalogue::MineCatalogue() {
    const JsonReader file = JsonReader::Load("Data/Mines.json");
    for (const std::string& id : file.Keys()) {
        // Indexing creates the entry, which is then filled in place. Nodes of a std::map do not
        // move, so adding later mines leaves pointers to earlier ones valid.
        ReadMine(file[id], mines[id]);
    }
}

// The map's std::less<> lets a string_view be looked up without first making a std::string.
const MineCatalogue::MineConfig* MineCatalogue::Find(std::string_view id) const {
    const auto found = mines.find(id);
    return found != mines.end() ? &found->second : nullptr;
}

const MineCatalogue::MineConfig& MineCatalogue::Require(const JsonReader& id) const {
    const MineConfig* const mine = Find(id.As<std::string>());
    if (mine == nullptr) {
        // The return below dereferences the pointer, so Fail must not come back.
        id.Fail("expected a mine of Data/Mines.json");
    }
    return *mine;
}

} // namespace Content
