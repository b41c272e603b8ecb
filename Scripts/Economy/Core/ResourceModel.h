#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Economy/Core/IResourceModel.h"
#include "Scripts/Economy/Core/WalletSaveData.h"

namespace Corvane::Economy {

/// A wallet that also counts what was ever earned, saves itself at every change, and follows its record when the cloud
/// or a revert overwrites that. Amounts stop at the largest int.
template <class Resource>
class ResourceModel : public IResourceModel<Resource> {
public:
    Engine::OrderedMap<Resource, Engine::Sprite> resourceIcons; ///< One for every resource.

    /// Loads the record.
    void Init() override;

    Engine::Sprite GetResourceIcon(Resource type) const override { return resourceIcons.At(type); }
    std::optional<int> TryGetValue(Resource type) const override;
    std::optional<int> TryGetTotalValue(Resource type) const;

    void Add(Resource type, int value) override;
    void Set(Resource type, int value);

    /// Reads the record again, and announces every resource.
    void Reload();

protected:
    explicit ResourceModel(std::string_view saveKey) : _saves(saveKey) {}

private:
    using Amounts = Engine::OrderedMap<Resource, int>;
    using Entries = std::vector<typename WalletSaveData<Resource>::Entry>;

    static Entries SaveWallet(const Amounts& amounts);
    static Amounts LoadWallet(const Entries& entries);

    void Save();
    void Load();
    void OnCloudDataApplied(std::string_view key);

    WalletSaveData<Resource> _saves;
    Amounts _wallet;
    Amounts _totalValues;
};

} // namespace Corvane::Economy
