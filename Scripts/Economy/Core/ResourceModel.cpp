/*
 * Keeps two amounts per resource, the current one and the total ever earned, and mirrors both into
 * a save record. Init fills _saves from storage and Load unpacks it into the maps; Add and Set
 * change the maps, raise OnAdd, then pack them back through Save. The maps are what the getters
 * read, so a change to _saves shows only after Load.
 */
#include "Scripts/Economy/Core/ResourceModel.h"

#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

#include <limits>

namespace Corvane::Economy {

using namespace Engine;

namespace {

// The sum is taken in 64 bits, so it cannot overflow before it is clamped: 5 and -8 give 0, not
// -3.
int AddWithinRange(int amount, int change) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, 0, std::numeric_limits<int>::max()));
}

std::optional<int> IfPresent(const int* amount) {
    return amount != nullptr ? std::optional(*amount) : std::nullopt;
}

} // namespace

template <class Resource>
void WalletSaveData<Resource>::DeclareFields(Saves::RecordFields& fields) {
    fields("data", data)("total", total);
}

template <class Resource>
void ResourceModel<Resource>::Init() {
    _saves.data.clear();
    _saves.total.clear();
    SerializationExtensions::Load(_saves);
    Load();
    // Removing the handler first keeps a repeated Init from subscribing twice.
    Saves::SaveEvents::OnCloudDataApplied().Remove(this, &ResourceModel::OnCloudDataApplied);
    Saves::SaveEvents::OnCloudDataApplied().Add(this, &ResourceModel::OnCloudDataApplied);
    IResourceModel<Resource>::Init();
}

template <class Resource>
std::optional<int> ResourceModel<Resource>::TryGetValue(Resource type) const {
    return IfPresent(_wallet.Find(type));
}

template <class Resource>
std::optional<int> ResourceModel<Resource>::TryGetTotalValue(Resource type) const {
    return IfPresent(_totalValues.Find(type));
}

template <class Resource>
void ResourceModel<Resource>::Add(Resource type, int value) {
    _wallet[type] = AddWithinRange(_wallet.GetOr(type), value);
    // Listeners already see the new amount in the wallet, but the total still lacks it.
    this->OnAdd.Raise(type);
    // Payments leave the total alone, so it never falls here.
    if (value > 0) {
        _totalValues[type] = AddWithinRange(_totalValues.GetOr(type), value);
    }
    Save();
}

template <class Resource>
void ResourceModel<Resource>::Set(Resource type, int value) {
    _wallet[type] = value;
    this->OnAdd.Raise(type);
    // The total is only lifted to cover the new amount: with a total of 100, setting 150 makes it
    // 150, while setting 40 leaves it at 100. The value is stored without the clamping that Add
    // does.
    if (_totalValues.GetOr(type) < value) {
        _totalValues[type] = value;
    }
    Save();
}

template <class Resource>
void ResourceModel<Resource>::Reload() {
    Load();
    for (const Resource type : EnumValues<Resource>) {
        this->OnAdd.Raise(type);
    }
}

template <class Resource>
auto ResourceModel<Resource>::SaveWallet(const Amounts& amounts) -> Entries {
    Entries entries;
    for (const auto& [type, value] : amounts) {
        entries.push_back({type, value});
    }
    return entries;
}

template <class Resource>
auto ResourceModel<Resource>::LoadWallet(const Entries& entries) -> Amounts {
    Amounts amounts;
    // If a type occurs twice in the record, the later entry wins.
    for (const auto& [type, value] : entries) {
        amounts[type] = value;
    }
    return amounts;
}

template <class Resource>
void ResourceModel<Resource>::Save() {
    _saves.data = SaveWallet(_wallet);
    _saves.total = SaveWallet(_totalValues);
    SerializationExtensions::Save(_saves);
}

template <class Resource>
void ResourceModel<Resource>::Load() {
    _wallet = LoadWallet(_saves.data);
    _totalValues = LoadWallet(_saves.total);
}

template <class Resource>
void ResourceModel<Resource>::OnCloudDataApplied(std::string_view key) {
    if (key == _saves.Key()) {
        Reload();
    }
}

// The template bodies live in this source file, so a wallet for another enum needs its own two
// lines here, or it will not link.
template class WalletSaveData<CurrencyType>;
template class WalletSaveData<WeaponBlueprintType>;
template class ResourceModel<CurrencyType>;
template class ResourceModel<WeaponBlueprintType>;

} // namespace Corvane::Economy
