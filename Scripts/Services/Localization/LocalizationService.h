#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Event.h"
#include "Scripts/Services/Localization/Data/Language.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {
class Font;
}

namespace Platform {
class TermStore;
class IDeviceInfo;
} // namespace Platform

namespace Corvane::Saves {
class SettingsSave;
}

namespace Corvane::Services::Localization::Data {
class LocalizedFontMap;
}

namespace Corvane::Services::Localization {

/// Speaks the player's language: the saved choice, or else the device's, or else English.
class LocalizationService final : public Engine::Object {
public:
    /// Raised together, the font's first.
    Engine::Event<> OnLanguageChanged;
    Engine::Event<> OnFontChanged;

    LocalizationService(Saves::SettingsSave& settings, const Data::LocalizedFontMap& fontMap,
                        Platform::TermStore& store, const Platform::IDeviceInfo& device);

    /// The text of a key, with "{0}", "{1}"... replaced by the arguments. A key may leave out all up to its last "/".
    /// One that is unknown or has no text stands for itself, with a warning.
    template <class... Args>
    std::string GetTranslationText(std::string_view key, const Args&... args) const {
        const std::array<std::string, sizeof...(Args)> texts{fmt::format("{}", args)...};
        return GetTranslationTextWith(key, texts);
    }
    std::string GetTranslationTextWith(std::string_view key, std::span<const std::string> args) const;

    const Engine::Font* GetCurrentFont() const;

    const std::string& CurrentLanguage() const;
    Data::Language CurrentLanguageEnum() const;
    /// A language that is not supported is ignored.
    void SetLanguage(Data::Language language);
    void SetLanguageByCode(std::string_view name);
    void SetLanguageFromSystemLocale();

    bool IsLanguageSupported(Data::Language language) const;
    const std::vector<std::string>& GetSupportedLanguages() const;
    std::vector<Data::Language> GetSupportedLanguagesEnum() const;
    Data::Language GetSystemLanguage() const;

    /// The empty name is English.
    static std::optional<Data::Language> GetLanguageEnum(std::string_view name);
    static std::string_view GetLanguageCode(Data::Language language);

private:
    void BuildShortKeys();
    void HandleLanguageChanged();

    Saves::SettingsSave* _settings;
    const Data::LocalizedFontMap* _fontMap;
    Platform::TermStore* _store;
    const Platform::IDeviceInfo* _device;
    std::unordered_map<std::string, std::string> _termsByShortKey;
};

} // namespace Corvane::Services::Localization
