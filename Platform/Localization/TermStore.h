#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class CsvTable;
}

namespace Platform {

/// Every text of the game in every language. Its tables have the column "key" and one column for each language, under
/// the language's English name; `\n` in a cell is a line break.
class TermStore {
public:
    Engine::Event<> OnLanguageChanged;

    /// Only these are offered. The first is current at the start.
    explicit TermStore(std::vector<std::string> enabledLanguages);

    /// Adds every table in an asset folder, in the order of their names.
    void LoadFolder(std::string_view folder);
    /// A term that is already there is kept, with a warning.
    void AddTerms(const Engine::CsvTable& table);

    const std::vector<std::string>& EnabledLanguages() const { return _languages; }
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(std::string_view language);

    const std::vector<std::string>& Terms() const { return _terms; }
    bool HasTerm(std::string_view term) const { return _texts.contains(std::string(term)); }
    /// Empty when there is none: no other language stands in.
    std::string_view Translate(std::string_view term) const { return Translate(term, _currentLanguage); }
    std::string_view Translate(std::string_view term, std::string_view language) const;

private:
    std::vector<std::string> _languages;
    std::string _currentLanguage;
    std::vector<std::string> _terms;
    std::unordered_map<std::string, std::vector<std::string>> _texts; ///< By term, in the order of the languages.
};

} // namespace Platform
