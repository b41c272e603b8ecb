/*
 * Checks the game's texts in the enabled languages, the choice of language at start, and the
 * lookup of single texts by key. The first two tests use the running game and its term store,
 * while the last builds a small store and its own LocalizationService, so that its few rows decide
 * the outcome.
 */
#include "Content/Kit/Theme.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Utf8.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Localization/TermStore.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Services/Localization/Data/LocalizedFontMap.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Tests/EndToEnd/GameTest.h"

#include <fmt/format.h>

#include <regex>
#include <set>

namespace Tests {

using namespace Engine;
using namespace Corvane::Services::Localization;
using Corvane::Saves::SettingsSave;

namespace {

using LocalizationTest = GameTest;

// Distinct placeholders of one digit are collected, so a translation may reorder or repeat them:
// "{1} of {0}" matches "{0} and {1}".
std::set<std::string> PlaceholdersOf(const std::string& text) {
    const std::regex placeholder(R"(\{\d\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(LocalizationTest, EveryTextIsWrittenOnceInEveryLanguageAndCanBeDrawn) {
    const auto& terms = Resolve<Platform::TermStore>();
    EXPECT_EQ(log.TakeWarnings("defined twice"), 0);
    EXPECT_EQ(terms.EnabledLanguages().size(), EnumCount<Data::Language>);
    for (const std::string& term : terms.Terms()) {
        const auto placeholders = PlaceholdersOf(std::string(terms.Translate(term, "English")));
        for (const std::string& language : terms.EnabledLanguages()) {
            const std::string text(terms.Translate(term, language));
            SCOPED_TRACE(fmt::format("{} in {}", term, language));
            EXPECT_NE(text, "");
            EXPECT_EQ(PlaceholdersOf(text), placeholders);
            for (std::string_view rest = text; !rest.empty();) {
                const char32_t letter = Utf8::PopFront(rest);
                // Control characters such as a line break need no glyph; any other letter must be
                // in both fonts.
                EXPECT_TRUE(letter < U' ' ||
                            (Content::Kit::BodyFont().Has(letter) && Content::Kit::TitleFont().Has(letter)));
            }
        }
    }
}

TEST_F(LocalizationTest, TheSavedChoiceComesBeforeTheDeviceAndThatBeforeEnglish) {
    // Each row is the saved language, the device's code and the expected result. The code "ru" has
    // no language on offer and so gives English, and the unknown "Latin" gives way to the device's
    // Turkish.
    const std::array<const char*, 3> cases[] = {
        {"", "uk", "Ukrainian"}, {"", "ru", "English"}, {"Polish", "de", "Polish"}, {"Latin", "tr", "Turkish"}};
    for (const auto& [saved, device, expected] : cases) {
        Resolve<SettingsSave>().SetLanguage(saved);
        options.platform.language = device;
        Restart();
        EXPECT_EQ(Resolve<LocalizationService>().CurrentLanguage(), expected);
        EXPECT_EQ(Resolve<SettingsSave>().Language(), expected);
    }
}

TEST_F(LocalizationTest, FindsFormatsOrShowsTheKey) {
    Platform::TermStore store({"English"});
    // Both categories have a hail; the bare key finds the Sea one, and the other needs its full
    // name.
    store.AddTerms(CsvTable::Parse("key,English\nSea/hail,Ahoy {0}\nPort/hail,Hello\nblank,\nsecond,{1}", "Test.csv"));
    LocalizationService service(Resolve<SettingsSave>(), Resolve<Data::LocalizedFontMap>(), store,
                                Resolve<Platform::IDeviceInfo>());
    EXPECT_EQ(service.GetTranslationText("hail", 7), "Ahoy 7");
    EXPECT_EQ(service.GetTranslationText("hail"), "Ahoy {0}");
    EXPECT_EQ(service.GetTranslationText("Port/hail"), "Hello");
    EXPECT_EQ(service.GetTranslationText(""), "");
    EXPECT_EQ(service.GetTranslationText("blank"), "blank");
    EXPECT_EQ(service.GetTranslationText("kraken"), "kraken");
    EXPECT_EQ(log.TakeWarnings("Translation"), 2);
    // One argument cannot fill {1}, so the text comes back unformatted with an error.
    EXPECT_EQ(service.GetTranslationText("second", "one"), "{1}");
    EXPECT_EQ(log.TakeErrors("Format error for key 'second': "), 1);

    // This store offers English alone, so the switch is ignored.
    service.SetLanguage(Data::Language::German);
    EXPECT_EQ(service.CurrentLanguage(), "English");
}

} // namespace

} // namespace Tests
