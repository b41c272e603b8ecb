#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>
#include <vector>

namespace Corvane::Saves {

/// The bosses that the player has sunk.
class BossesSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Bosses; }
    void DeclareFields(RecordFields& fields) override;

    static Engine::Event<>& OnUpdated();
    static void NotifyUpdated() { OnUpdated().Raise(); }

    bool HasKilled(std::string_view bossID) const;

    /// False, and nothing changes, for an empty id or a boss that was sunk before.
    bool TryRegisterKill(std::string_view bossID);

private:
    std::vector<std::string> _killedBossIDs;
};

} // namespace Corvane::Saves
