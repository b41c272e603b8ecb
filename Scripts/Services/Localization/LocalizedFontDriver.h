/*
 * Holds the registered texts and plain pointers to the localization service and the font map, both
 * of which must outlive the driver because Apply reads them on each call.
 */
#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Corvane::Services::Localization::Data {
class LocalizedFontMap;
}

namespace Corvane::Services::Localization {

class LocalizationService;

/// Keeps the typeface of every registered text in step with the language.
class LocalizedFontDriver final : public Engine::Object {
public:
    LocalizedFontDriver(LocalizationService& localization, const Data::LocalizedFontMap& fontMap);

    void Register(Engine::Text& text);
    void Unregister(Engine::Text& text);
    void Apply(Engine::Text& text) const;
    void ApplyToAll();

private:
    const LocalizationService* _localization;
    const Data::LocalizedFontMap* _fontMap;
    // Without duplicates; an entry may be null until ApplyToAll next runs.
    std::vector<Engine::Ref<Engine::Text>> _texts;
};

} // namespace Corvane::Services::Localization
