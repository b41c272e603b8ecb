#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::Services::Localization::Components {

/// Fills a text with the translation of a key, again whenever the language changes.
class LocalizedTextWithParams final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;
    std::string textKey;
    std::vector<std::string> parameters; ///< Keys, whose translations are the arguments.

    void Construct(LocalizationService& localizationService) { _localizationService = &localizationService; }
    void UpdateText();

private:
    void OnEnable() override;
    void OnDisable() override;

    LocalizationService* _localizationService = nullptr;
};

} // namespace Corvane::Services::Localization::Components
