/*
 * Keeps the owned items as shared pointers and saves only when the list really changes, except in
 * ClearAll, which saves regardless. Add and Remove know an item by its pointer; RemoveWeaponByGUID
 * looks that pointer up first.
 */
#include "Scripts/Saves/WeaponsSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;
using Data::ItemData;

// Declares ItemData's fields through a free function, where the saves' own entries use a member.
static void DeclareFields(ItemData& item, RecordFields& fields) {
    fields("ID", item.id)("GUID", item.guid)("level", item.level);
}

void WeaponsSave::DeclareFields(RecordFields& fields) {
    fields("ownedWeapons", _ownedWeapons);
}

Event<>& WeaponsSave::OnWeaponsUpdated() {
    struct State {
        Event<> event;
    };
    return PerRun<State>().event;
}

void WeaponsSave::Add(const std::shared_ptr<ItemData>& item) {
    if (item && std::ranges::find(_ownedWeapons, item) == _ownedWeapons.end()) {
        _ownedWeapons.push_back(item);
        SerializationExtensions::Save(*this);
    }
}

void WeaponsSave::Remove(const std::shared_ptr<ItemData>& item) {
    if (const auto owned = std::ranges::find(_ownedWeapons, item); owned != _ownedWeapons.end()) {
        _ownedWeapons.erase(owned);
        SerializationExtensions::Save(*this);
    }
}

bool WeaponsSave::RemoveWeaponByGUID(std::string_view guid) {
    const auto item = FindEntry(_ownedWeapons, &ItemData::guid, guid);
    // For an unknown GUID this passes null, which Add keeps out of the list, so nothing is erased
    // or saved.
    Remove(item);
    return item != nullptr;
}

void WeaponsSave::ClearAll() {
    _ownedWeapons.clear();
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
