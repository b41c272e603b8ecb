#pragma once

#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Structures/RewardCamps/RewardCampType.h"

#include <optional>
#include <string>

namespace Corvane::Saves {

/// The timed effects on the player's ship, which go on after a visit to port or a restart. Each is known by its own
/// GUID.
class StatusEffectsSave final : public ISavable {
public:
    using RewardCampType = Structures::RewardCamps::RewardCampType;

    struct EffectEntry {
        std::string guid;     ///< Empty once cleared.
        std::string itemGuid; ///< The weapon item that it granted or upgraded, if any.
        float remainingSeconds = 0.0f;
        float originalDuration = 0.0f;
        bool hasCampType = false; ///< Whether a reward camp granted it.
        RewardCampType campType{};
        bool isCannonUpgrade = false;
        std::string originalItemID; ///< What the upgraded cannon turns back into.
        int originalItemLevel = 0;

        void DeclareFields(RecordFields& fields);
    };

    std::string_view Key() const override { return SavesKeys::StatusEffects; }
    void DeclareFields(RecordFields& fields) override;

    /// Starts the effect, or starts it again.
    void Set(std::string guid, float originalDuration, std::string itemGuid = {},
             std::optional<RewardCampType> campType = std::nullopt);
    void SetCannonUpgrade(std::string guid, float originalDuration, std::string itemGuid, std::string originalItemID,
                          int originalItemLevel, std::optional<RewardCampType> campType = std::nullopt);
    void SetRemainingSeconds(std::string_view guid, float seconds);

    /// Blanks the entry, which stays in the list.
    void Clear(std::string_view guid);
    void ClearAll();

    const EntryList<EffectEntry>& GetAll() const { return _entries; }

    /// An unknown effect answers false, 0 or empty text.
    bool HasReward(std::string_view guid) const { return GetRemainingSeconds(guid) > 0.0f; }
    bool IsWeaponReward(std::string_view guid) const;
    bool IsCannonUpgradeReward(std::string_view guid) const;
    bool IsEliteCrewReward(std::string_view guid) const;
    std::string GetItemGuid(std::string_view guid) const;
    float GetRemainingSeconds(std::string_view guid) const;
    float GetOriginalDuration(std::string_view guid) const;

    /// These go by the weapon item that an effect granted or upgraded.
    float GetRemainingSecondsByGuid(std::string_view itemGuid) const;
    bool IsTemporaryWeapon(std::string_view itemGuid) const { return GetRemainingSecondsByGuid(itemGuid) > 0.0f; }

private:
    std::shared_ptr<EffectEntry> Find(std::string_view guid) const {
        return FindEntry(_entries, &EffectEntry::guid, guid);
    }

    EntryList<EffectEntry> _entries;
};

} // namespace Corvane::Saves
