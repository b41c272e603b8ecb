#pragma once

#include "Scripts/Data/ItemData.h"
#include "Scripts/Saves/Core/CloudAwareSave.h"
#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// The weapons that the player owns, mounted or not. Items read from the store or the cloud have no model yet.
class WeaponsSave final : public CloudAwareSave {
public:
    std::string_view Key() const override { return SavesKeys::OwnedWeapons; }
    void DeclareFields(RecordFields& fields) override;

    static Engine::Event<>& OnWeaponsUpdated();
    void RaiseUpdateEvent() override { OnWeaponsUpdated().Raise(); }

    const EntryList<Data::ItemData>& OwnedWeapons() const { return _ownedWeapons; }

    /// These go by the object, not by its GUID.
    void Add(const std::shared_ptr<Data::ItemData>& item);
    void Remove(const std::shared_ptr<Data::ItemData>& item);

    /// Answers whether there was such an item.
    bool RemoveWeaponByGUID(std::string_view guid);
    void ClearAll();

private:
    EntryList<Data::ItemData> _ownedWeapons;
};

} // namespace Corvane::Saves
