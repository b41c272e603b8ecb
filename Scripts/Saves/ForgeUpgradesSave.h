/*
 * Declares the record of forge upgrade levels and its two events: one names the upgrade that
 * changed, the other only tells that the levels may differ and should be read again.
 */
#pragma once

#include "Scripts/Saves/Core/CloudAwareSave.h"
#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Structures/Smithing/ForgeUpgrade.h"

namespace Corvane::Saves {

struct ForgeUpgradeSaveData {
    Structures::Smithing::ForgeUpgrade upgradeType{};
    int level = 0;

    void DeclareFields(RecordFields& fields);
};

/// How far the forge has improved the player's ships.
class ForgeUpgradesSave final : public CloudAwareSave {
public:
    using ForgeUpgrade = Structures::Smithing::ForgeUpgrade;

    Engine::Event<ForgeUpgrade> OnUpgradeChanged; ///< Not raised for cloud data.

    std::string_view Key() const override { return SavesKeys::ForgeUpgrades; }
    void DeclareFields(RecordFields& fields) override;

    // Static, so a listener can subscribe without having the record at hand.
    static Engine::Event<>& OnUpgradesUpdated();
    void RaiseUpdateEvent() override { OnUpgradesUpdated().Raise(); }

    const EntryList<ForgeUpgradeSaveData>& GetAllUpgrades() const { return _upgrades; }
    int GetUpgradeLevel(ForgeUpgrade upgrade) const;
    void SetUpgradeLevel(ForgeUpgrade upgrade, int level);
    // Goes through SetUpgradeLevel, so it saves and raises both events. An upgrade with no entry
    // counts as 0 and is stored with level 1.
    void IncrementUpgradeLevel(ForgeUpgrade upgrade) { SetUpgradeLevel(upgrade, GetUpgradeLevel(upgrade) + 1); }
    void ClearAll();

private:
    EntryList<ForgeUpgradeSaveData> _upgrades;
};

} // namespace Corvane::Saves
