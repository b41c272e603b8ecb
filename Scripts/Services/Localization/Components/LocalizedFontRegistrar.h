#pragma once

#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizedFontDriver.h"

namespace Corvane::Services::Localization::Components {

/// Gives the text on its object the current language's typeface, for as long as it is enabled.
class LocalizedFontRegistrar final : public Engine::Component {
public:
    void Construct(LocalizedFontDriver& driver) { _driver = &driver; }

private:
    void Awake() override { _text = GetComponent<Engine::Text>(); }
    void OnEnable() override { _driver->Register(*_text); }
    void OnDisable() override { _driver->Unregister(*_text); }

    LocalizedFontDriver* _driver = nullptr;
    Engine::Ref<Engine::Text> _text;
};

} // namespace Corvane::Services::Localization::Components
