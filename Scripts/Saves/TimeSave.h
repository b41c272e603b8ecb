#pragma once

#include "Engine/Core/DateTime.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// How long the player has played, and when they were last at sea.
class TimeSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Time; }
    void DeclareFields(RecordFields& fields) override;

    /// Now, if they never were.
    Engine::DateTime LastGameplay() const;
    void SetLastGameplay();

    int64_t TotalPlaytimeSeconds() const { return _totalPlaytimeSeconds; }
    void AddPlaytime(int64_t seconds);

private:
    std::string _lastGameplayTime;
    int64_t _totalPlaytimeSeconds = 0;
};

} // namespace Corvane::Saves
