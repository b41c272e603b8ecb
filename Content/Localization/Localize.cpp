/*
 * Attaches the components that keep a text in the player's language: one for its words, and one
 * for its typeface unless it is a title.
 */
#include "Content/Localization/Localize.h"

#include "Scripts/Services/Localization/Components/LocalizedFontRegistrar.h"
#include "Scripts/Services/Localization/Components/LocalizedTextWithParams.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Services::Localization::Components;

Kit::Piece<Text> Localize(Kit::Piece<Text> text, std::string_view key, std::vector<std::string> parameters) {
    auto& localized = text.Add<LocalizedTextWithParams>();
    localized.text = text;
    localized.textKey = key;
    localized.parameters = std::move(parameters);
    return FollowLanguageFont(text);
}

Kit::Piece<Text> FollowLanguageFont(Kit::Piece<Text> text) {
    // Titles are told by their font's address, so the font must be chosen before this runs.
    if (text->style.font != &Kit::TitleFont()) {
        text.Add<LocalizedFontRegistrar>();
    }
    return text;
}

} // namespace Content
