/*
 * Looks up an announcement's title and description in the current language. Both go through
 * Translate, which returns the text itself if there is no service, no text or no translation, so a
 * missing key shows up as written instead of as a blank.
 */
#include "Scripts/Questlines/Corvane/MapTransition/AnnouncementData.h"

#include "Scripts/Services/Localization/LocalizationService.h"

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

namespace {

std::string Translate(const std::string& text, const AnnouncementData::LocalizationService* localization) {
    if (localization == nullptr || text.empty()) {
        return text;
    }
    const std::string translation = localization->GetTranslationText(text);
    return translation.empty() ? text : translation;
}

} // namespace

std::string AnnouncementData::GetLocalizedTitle(const LocalizationService* localization) const {
    return Translate(title, localization);
}

std::string AnnouncementData::GetLocalizedDescription(const LocalizationService* localization) const {
    return Translate(description, localization);
}

} // namespace Questlines::Corvane::MapTransition
