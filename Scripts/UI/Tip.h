/*
 * Drives a timer that swaps the tip's text, and needs Construct before Awake, which already uses
 * the localization service.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Utils/Timer.h"

namespace Engine {
class Text;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI {

/// A word of advice that changes every ten seconds.
class Tip final : public Engine::Component {
public:
    // Keys run from tip_1 to this number, so each needs a translation.
    static constexpr int TipCount = 12;

    Engine::Ref<Engine::Text> tipText;

    void Construct(Services::Localization::LocalizationService& localizationService) {
        _localizationService = &localizationService;
    }
    void UpdateText();

private:
    void Awake() override;
    void Update() override { _timer.Update(); }

    Services::Localization::LocalizationService* _localizationService = nullptr;
    // Moves on only through this component's Update.
    Utils::Timer _timer{10.0f};
};

} // namespace Corvane::UI
