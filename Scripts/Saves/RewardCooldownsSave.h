#pragma once

#include "Scripts/Ads/RewardType.h"
#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// When each rewarded offer was last used on this device.
class RewardCooldownsSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::RewardCooldowns; }
    void DeclareFields(RecordFields& fields) override;

    /// Starts it now.
    void SetCooldown(Ads::RewardType type);
    void RemoveCooldown(Ads::RewardType type);
    bool IsOnCooldown(Ads::RewardType type, float cooldownSeconds) const;

private:
    struct CooldownEntry {
        Ads::RewardType type{};
        int64_t lastShownTicks = 0; ///< UTC.

        void DeclareFields(RecordFields& fields);
    };

    EntryList<CooldownEntry> _entries;
};

} // namespace Corvane::Saves
