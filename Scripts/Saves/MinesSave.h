#pragma once

#include "Scripts/Saves/Core/CloudAwareSave.h"
#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>

namespace Corvane::Saves {

struct MineSaveData {
    std::string guid;
    int accumulatedOre = 0; ///< Waiting to be collected.
    float oreBuffer = 0.0f; ///< Dug, but not yet a whole unit.
    float timer = 0.0f;     ///< Seconds into the cart's round.
    int level = -1;         ///< Owned from 0 up.
    /// When these figures were written, in ISO text. Ore dug before then is in them already, so a mine that saved at
    /// sea and never saw its scene end digs only from here.
    std::string savedAt;

    void DeclareFields(RecordFields& fields);
};

/// The ore mines: which the player owns, and what each has dug.
class MinesSave final : public CloudAwareSave {
public:
    std::string_view Key() const override { return SavesKeys::Mines; }
    void DeclareFields(RecordFields& fields) override;

    static Engine::Event<>& OnMinesUpdated();
    void RaiseUpdateEvent() override { OnMinesUpdated().Raise(); }

    /// None for an unknown GUID.
    std::shared_ptr<MineSaveData> TryGet(std::string_view guid) const;

    /// Copies the values into the entry of the same GUID; if there is none, this object becomes the entry.
    void Save(const std::shared_ptr<MineSaveData>& data);

    bool HasAnyOwnedMine() const { return OwnedMineCount() > 0; }
    int OwnedMineCount() const;

private:
    EntryList<MineSaveData> _minesData;
};

} // namespace Corvane::Saves
