/*
 * Fills a quest from a sheet row and turns it into what the player sees and gets. ParseBaseFields
 * reads the shared columns through helpers that cope with several header spellings and cell
 * formats; ValidateAnalyticsId belongs after it, as a blank id cell can leave the id empty. The
 * title then comes from analyticsId and the parameters, which GetTitleParameters resolves to
 * numbers or text keys for GetLocalizedTitle.
 */
#include "Scripts/Questlines/Core/QuestData.h"

#include "Engine/Core/CsvTable.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Questlines/Core/QuestReward.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Questlines::Core {

using namespace Engine;

namespace {

/// The cell of the first of these columns that the table has.
std::optional<std::string> FirstCell(const CsvRow& row, std::initializer_list<std::string_view> columns) {
    for (const std::string_view column : columns) {
        // A column that exists wins whatever its cell holds; later spellings are not tried.
        if (std::ranges::count(row.Columns(), column) > 0) {
            return row.Get<std::string>(column);
        }
    }
    return std::nullopt;
}

// Semicolons, full stops and line breaks all count as commas, so "TargetCount; ore.iron" gives
// TargetCount, ore and iron. A text key with a full stop in it cannot pass through whole.
std::vector<std::string> SplitParameters(std::string cell) {
    std::ranges::replace_if(
        cell, [](char letter) { return std::string_view(";.\n\r").find(letter) != std::string_view::npos; }, ',');
    std::vector<std::string> parameters;
    for (const std::string& piece : Strings::Split(cell, ',')) {
        if (const std::string_view trimmed = Strings::Trim(piece); !trimmed.empty()) {
            parameters.emplace_back(trimmed);
        }
    }
    return parameters;
}

std::optional<bool> ParseFlag(const std::string& cell) {
    // 1 and 0 are settled here, and other texts are left to ParseBool.
    return cell == "1" || cell == "0" ? std::optional(cell == "1") : Strings::ParseBool(cell);
}

} // namespace

std::vector<QuestData::TitleParameter> QuestData::GetTitleParameters() const {
    if (titleParameters.empty()) {
        return {TargetCount()};
    }
    std::vector<TitleParameter> parameters;
    for (const std::string& parameter : titleParameters) {
        if (parameter == TargetCountParameterKey) {
            parameters.emplace_back(TargetCount());
        } else if (parameter == TargetLevelParameterKey) {
            // A kind of quest without a level shows 0.
            parameters.emplace_back(GetTargetLevel().value_or(0));
        } else {
            parameters.emplace_back(parameter);
        }
    }
    return parameters;
}

std::string
QuestData::GetLocalizedTitle(const ::Corvane::Services::Localization::LocalizationService* localization) const {
    if (localization == nullptr || analyticsId.empty()) {
        return analyticsId;
    }
    const auto translate = [localization](const std::string& key) {
        // A key without a translation stands for itself, so plain text can serve as a parameter.
        const std::string text = key.empty() ? key : localization->GetTranslationText(key);
        return text.empty() ? key : text;
    };

    std::vector<std::string> arguments;
    for (const TitleParameter& parameter : GetTitleParameters()) {
        const int* const number = std::get_if<int>(&parameter);
        arguments.push_back(number != nullptr ? std::to_string(*number) : translate(std::get<std::string>(parameter)));
    }
    const std::string title = localization->GetTranslationTextWith(analyticsId, arguments);
    // Getting the key back counts as no translation; the title is then looked up once more without
    // arguments, and the id itself is the last resort.
    return title.empty() || title == analyticsId ? translate(analyticsId) : title;
}

void QuestData::GrantRewards(QuestContext& context) const {
    for (const auto& reward : rewards) {
        if (reward != nullptr) {
            reward->Grant(context);
        }
    }
}

void QuestData::ParseBaseFields(const CsvRow& row) {
    analyticsId = FirstCell(row, {"Id", "ID", "id", "Analytics Id", "AnalyticsId"}).value_or(analyticsId);
    // The other fields keep their value when their column is missing, but the parameters are
    // cleared.
    titleParameters =
        SplitParameters(FirstCell(row, {"Title parameters", "TitleParameters", "title_parameters"}).value_or(""));
    targetCount = Strings::ParseInt(FirstCell(row, {"Target Count", "TargetCount"}).value_or("")).value_or(targetCount);
    trackWhilePending = ParseFlag(FirstCell(row, {"Track while pending", "TrackWhilePending"}).value_or(""))
                            .value_or(trackWhilePending);
}

void QuestData::ValidateAnalyticsId(std::string_view kindName) {
    if (analyticsId.empty()) {
        analyticsId = kindName;
    }
}

// An empty icon or GUID in the old quest does not overwrite the one here. Saves store the GUID, so
// with a new one their progress would have to be matched by analytics id.
void QuestData::PreserveIconAndId(const QuestData* existingQuest) {
    if (existingQuest != nullptr && existingQuest->icon) {
        icon = existingQuest->icon;
    }
    if (existingQuest != nullptr && !existingQuest->questId.empty()) {
        questId = existingQuest->questId;
    }
}

} // namespace Questlines::Core
