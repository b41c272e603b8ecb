#pragma once

#include "Scripts/Questlines/Core/IQuestlinesSaveProvider.h"
#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Questlines::Corvane::Save {

/// The progress of every questline that has made any.
class QuestlinesSave final : public ::Corvane::Saves::ISavable, public Core::IQuestlinesSaveProvider {
public:
    std::string lastVisitLocationScene; ///< Where the last gate led. Whoever sets it saves the record.

    std::string_view Key() const override { return ::Corvane::Saves::SavesKeys::Questlines; }
    void DeclareFields(::Corvane::Saves::RecordFields& fields) override;

    std::shared_ptr<Core::QuestlineSaveData> GetSaveData(const std::string& questlineId) override;
    void SetSaveData(const std::string& questlineId, Core::QuestlineSaveData data) override;
    void ClearAll();

private:
    ::Corvane::Saves::EntryList<Core::QuestlineSaveData> _entries;
};

} // namespace Questlines::Corvane::Save
