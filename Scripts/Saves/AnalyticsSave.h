#pragma once

#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// The highest thresholds of coins and of play time that have been reported for this player.
class AnalyticsSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Analytics; }
    void DeclareFields(RecordFields& fields) override;

    int LastCoinsBucket() const { return _lastCoinsBucket; }
    int LastPlaytimeBucket() const { return _lastPlaytimeBucket; }
    void SetLastCoinsBucket(int bucket);
    void SetLastPlaytimeBucket(int bucket);

private:
    int _lastCoinsBucket = 0;
    int _lastPlaytimeBucket = 0;
};

} // namespace Corvane::Saves
