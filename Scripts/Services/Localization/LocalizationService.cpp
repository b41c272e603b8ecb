/*
 * Chooses the game's language, keeps the term store and the settings in step with it, and turns
 * keys into translated text. The constructor takes the saved language if it is supported and the
 * device's otherwise, then indexes the terms and starts listening to the store. A later change
 * goes through SetLanguage to the store, whose event comes back to HandleLanguageChanged and is
 * passed on to fonts and texts. The store holds the current language; this class keeps no copy.
 */
#include "Scripts/Services/Localization/LocalizationService.h"

#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Localization/TermStore.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Services/Localization/Data/LocalizedFontMap.h"

#include <fmt/args.h>

namespace Corvane::Services::Localization {

using namespace Engine;
using Data::Language;

namespace {

// English has no row because GetSystemLanguage falls back to it for any code that is not listed.
constexpr std::pair<std::string_view, Language> DeviceLanguages[] = {
    {"fr", Language::French},     {"de", Language::German},  {"it", Language::Italian}, {"pl", Language::Polish},
    {"pt", Language::Portuguese}, {"es", Language::Spanish}, {"tr", Language::Turkish}, {"uk", Language::Ukrainian}};

} // namespace

LocalizationService::LocalizationService(Saves::SettingsSave& settings, const Data::LocalizedFontMap& fontMap,
                                         Platform::TermStore& store, const Platform::IDeviceInfo& device)
    : _settings(&settings), _fontMap(&fontMap), _store(&store), _device(&device) {
    // Parsed directly, because GetLanguageEnum reads an empty name as English, and an empty
    // setting would then keep the device from being asked.
    const std::optional<Language> saved = ParseEnum<Language>(settings.Language());
    if (saved && IsLanguageSupported(*saved)) {
        SetLanguage(*saved);
    } else {
        SetLanguageFromSystemLocale();
    }
    BuildShortKeys();
    // Subscribed last, so the language chosen above does not raise this object's own events during
    // construction.
    store.OnLanguageChanged.Add(this, &LocalizationService::HandleLanguageChanged);
}

void LocalizationService::BuildShortKeys() {
    for (const std::string& term : _store->Terms()) {
        // For "UI/Menu/ok" the last slash is at 7, and the text from 8 on is "ok". Without a
        // slash, rfind gives npos, adding 1 wraps to 0, and the whole term is the key. A repeated
        // short key keeps its first term.
        _termsByShortKey.try_emplace(term.substr(term.rfind('/') + 1), term);
    }
}

void LocalizationService::HandleLanguageChanged() {
    // Font listeners are told before text listeners; keep this order if a text relies on its
    // typeface being current when it is refilled.
    OnFontChanged.Raise();
    OnLanguageChanged.Raise();
}

std::string LocalizationService::GetTranslationTextWith(std::string_view key, std::span<const std::string> args) const {
    if (key.empty()) {
        return {};
    }
    std::string term(key);
    // Short keys are tried before full terms, so a text that is both resolves to the term behind
    // the short key.
    if (const auto known = _termsByShortKey.find(term); known != _termsByShortKey.end()) {
        term = known->second;
    } else if (!_store->HasTerm(term)) {
        Log::Warning("Translation key not found: " + term);
        return term;
    }
    std::string translation(_store->Translate(term));
    if (translation.empty()) {
        Log::Warning("Translation not found for key: " + term);
        return term;
    }
    // Without arguments the text is not formatted, so any braces in it stay as they are.
    if (args.empty()) {
        return translation;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : args) {
        // The store keeps string views without copying, so the arguments must live until the
        // formatting below is done.
        store.push_back(std::string_view(argument));
    }
    try {
        return fmt::vformat(translation, store);
    } catch (const fmt::format_error& error) {
        Log::Error(fmt::format("Format error for key '{}': {}", term, error.what()));
        // A pattern that does not fit its arguments, such as {2} with two of them, yields the
        // unformatted translation instead of an exception.
        return translation;
    }
}

const Font* LocalizationService::GetCurrentFont() const {
    return _fontMap->GetFont(CurrentLanguageEnum());
}

const std::string& LocalizationService::CurrentLanguage() const {
    return _store->CurrentLanguage();
}

Language LocalizationService::CurrentLanguageEnum() const {
    return GetLanguageEnum(CurrentLanguage()).value_or(Language::English);
}

void LocalizationService::SetLanguage(Language language) {
    // An unsupported language changes neither the store nor the settings, and the caller is not
    // told.
    if (!IsLanguageSupported(language)) {
        return;
    }
    const std::string name(GetLanguageCode(language));
    if (CurrentLanguage() != name) {
        _store->SetCurrentLanguage(name);
    }
    // Compared separately from the store: the store may already have the language while the
    // settings still name another, as after a first start.
    if (_settings->Language() != name) {
        _settings->SetLanguage(name);
    }
}

void LocalizationService::SetLanguageByCode(std::string_view name) {
    if (const std::optional<Language> language = GetLanguageEnum(name)) {
        SetLanguage(*language);
    }
}

void LocalizationService::SetLanguageFromSystemLocale() {
    const Language language = GetSystemLanguage();
    // If English is not enabled either, SetLanguage returns early and the store keeps its
    // language.
    SetLanguage(IsLanguageSupported(language) ? language : Language::English);
}

bool LocalizationService::IsLanguageSupported(Language language) const {
    return std::ranges::count(GetSupportedLanguages(), GetLanguageCode(language)) > 0;
}

const std::vector<std::string>& LocalizationService::GetSupportedLanguages() const {
    return _store->EnabledLanguages();
}

std::vector<Language> LocalizationService::GetSupportedLanguagesEnum() const {
    std::vector<Language> languages;
    for (const std::string& name : GetSupportedLanguages()) {
        // Enabled names that match no enum value are left out, so this list can be shorter than
        // the store's.
        if (const std::optional<Language> language = GetLanguageEnum(name)) {
            languages.push_back(*language);
        }
    }
    return languages;
}

Language LocalizationService::GetSystemLanguage() const {
    const std::string deviceCode = _device->LanguageCode();
    for (const auto& [code, language] : DeviceLanguages) {
        if (code == deviceCode) {
            return language;
        }
    }
    return Language::English;
}

std::optional<Language> LocalizationService::GetLanguageEnum(std::string_view name) {
    // An empty name means English, an unknown one gives none: SetLanguageByCode then does nothing,
    // while CurrentLanguageEnum falls back to English.
    return name.empty() ? Language::English : ParseEnum<Language>(name);
}

std::string_view LocalizationService::GetLanguageCode(Language language) {
    // A value outside the enum has no name and is treated as English, so the result can be used as
    // a language name.
    return EnumName(EnumName(language).empty() ? Language::English : language);
}

} // namespace Corvane::Services::Localization
