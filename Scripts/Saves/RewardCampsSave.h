#pragma once

#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Structures/RewardCamps/RewardCampType.h"

namespace Corvane::Saves {

/// When each kind of reward camp leaves the sea, or may come back to it. Lengths of time are in seconds, and run by the
/// calendar.
class RewardCampsSave final : public ISavable {
public:
    using RewardCampType = Structures::RewardCamps::RewardCampType;

    std::string_view Key() const override { return SavesKeys::RewardCamps; }
    void DeclareFields(RecordFields& fields) override;

    void SetActive(RewardCampType type, float lifetime);
    void SetInactive(RewardCampType type, float cooldown);

    /// The cooldown counts from the end of the camp's lifetime, not from now.
    void SetInactiveFromLifetime(RewardCampType type, float cooldown);
    void ClearAll();

    bool IsActive(RewardCampType type) const;
    bool IsLifetimeExpired(RewardCampType type) const;
    float GetRemainingCooldown(RewardCampType type) const;
    /// Seconds, at least 0.
    float GetRemainingLifetime(RewardCampType type) const;
    bool WasEverActive(RewardCampType type) const { return Find(type) != nullptr; }

private:
    struct CampEntry {
        RewardCampType type{};
        bool isActive = false;
        int64_t lifetimeExpiryTicks = 0; ///< UTC; 0 when not set.
        int64_t cooldownExpiryTicks = 0;

        void DeclareFields(RecordFields& fields);
    };

    std::shared_ptr<CampEntry> Find(RewardCampType type) const { return FindEntry(_entries, &CampEntry::type, type); }
    void Store(const CampEntry& entry);

    EntryList<CampEntry> _entries;
};

} // namespace Corvane::Saves
