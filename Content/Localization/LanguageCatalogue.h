#pragma once

#include "Platform/Localization/TermStore.h"
#include "Scripts/Services/Localization/Data/LocalizedFlagMap.h"
#include "Scripts/Services/Localization/Data/LocalizedFontMap.h"

namespace Engine {
class JsonReader;
}

namespace Content {

/// The languages of Data/Languages.json with their fonts and flags, and the texts of every table in Texts.
struct LanguageCatalogue {
    Platform::TermStore terms;
    Corvane::Services::Localization::Data::LocalizedFontMap fontMap;
    Corvane::Services::Localization::Data::LocalizedFlagMap flagMap;

    LanguageCatalogue();

private:
    explicit LanguageCatalogue(const Engine::JsonReader& file);
};

} // namespace Content
