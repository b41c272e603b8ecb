/*
 * Loads translation tables from CSV files and looks texts up by term and language. The list of
 * enabled languages, fixed at construction, sets the order of the texts stored under each term, so
 * a language's position in that list is also its index there.
 */
#include "Platform/Localization/TermStore.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/Strings.h"

namespace Platform {

using namespace Engine;

TermStore::TermStore(std::vector<std::string> enabledLanguages)
    : _languages(std::move(enabledLanguages)), _currentLanguage(_languages.empty() ? "" : _languages.front()) {}

void TermStore::LoadFolder(std::string_view folder) {
    for (const std::string& file : AssetFiles::List(folder)) {
        if (file.ends_with(".csv")) {
            AddTerms(CsvTable::Load(file));
        }
    }
}

void TermStore::AddTerms(const CsvTable& table) {
    for (const CsvRow& row : table) {
        const auto term = row.Get<std::string>("key");
        const auto [entry, isNew] = _texts.try_emplace(term);
        if (!isNew) {
            Log::Warning(fmt::format("[TermStore] The key \"{}\" is defined twice; the first is used", term));
            continue;
        }
        // Reached only for a new key, so terms stay unique and in the order they were first met.
        _terms.push_back(term);
        for (const std::string& language : _languages) {
            // A missing column still adds an empty text, which keeps later languages at their
            // right index.
            entry->second.push_back(Strings::ReplaceAll(row.GetOr<std::string>(language, ""), "\\n", "\n"));
        }
    }
}

void TermStore::SetCurrentLanguage(std::string_view language) {
    // Set before the event, so that listeners already read the new language.
    _currentLanguage = language;
    OnLanguageChanged.Raise();
}

std::string_view TermStore::Translate(std::string_view term, std::string_view language) const {
    const auto entry = _texts.find(std::string(term));
    const auto column = std::ranges::find(_languages, language);
    if (entry == _texts.end() || column == _languages.end()) {
        return {};
    }
    return entry->second[column - _languages.begin()];
}

} // namespace Platform
