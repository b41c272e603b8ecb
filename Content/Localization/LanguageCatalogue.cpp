/*
 * Reads the language file once and fills the term store, the fonts and the flags from it. The
 * public constructor loads the file and hands it to the private one, which needs it both in its
 * initialiser and in its body.
 */
#include "Content/Localization/LanguageCatalogue.h"

#include "Engine/Core/JsonReader.h"
#include "Engine/UI/Font.h"

namespace Content {

using namespace Engine;
using Corvane::Services::Localization::Data::Language;

namespace {

std::vector<std::string> LanguageNames(const JsonReader& file) {
    std::vector<std::string> names;
    for (const JsonReader& entry : file["languages"].Items()) {
        names.push_back(entry.Get<std::string>("name"));
    }
    return names;
}

} // namespace

LanguageCatalogue::LanguageCatalogue() : LanguageCatalogue(JsonReader::Load("Data/Languages.json")) {}

LanguageCatalogue::LanguageCatalogue(const JsonReader& file) : terms(LanguageNames(file)) {
    terms.LoadFolder("Texts");
    fontMap.defaultFallback = &Font::Load(file.Get<std::string>("fallbackFont"));
    for (const JsonReader& entry : file["languages"].Items()) {
        // The same name that went to the term store as a string must here be an enumerator of
        // Language.
        const auto language = entry.Get<Language>("name");
        fontMap.fonts[language] = &Font::Load(entry.Get<std::string>("font"));
        flagMap.flags[language] = Sprite(entry.Get<std::string>("flag"));
    }
}

} // namespace Content
