#pragma once

namespace Engine {
class Container;
}

namespace Platform {
class TermStore;
}

namespace Corvane::Services::Localization::Data {
class LocalizedFlagMap;
class LocalizedFontMap;
} // namespace Corvane::Services::Localization::Data

/// Binds the texts, and the services that keep them in the player's language.
class LocalizationInstaller {
public:
    Platform::TermStore* termStore = nullptr;
    Corvane::Services::Localization::Data::LocalizedFontMap* fontMap = nullptr;
    Corvane::Services::Localization::Data::LocalizedFlagMap* flagMap = nullptr;

    void InstallBindings(Engine::Container& container);
};
