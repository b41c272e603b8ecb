/*
 * Fills one announcement page with its translated title, its description and its icon, skipping
 * parts that are not assigned.
 */
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionAnnouncementUI.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

void MapTransitionAnnouncementUI::Setup(const AnnouncementData& data,
                                        const AnnouncementData::LocalizationService* localization) const {
    if (titleText) {
        titleText->SetText(data.GetLocalizedTitle(localization));
    }
    if (descriptionText) {
        descriptionText->SetText(data.GetLocalizedDescription(localization));
    }
    if (iconImage) {
        iconImage->SetSprite(data.icon);
        // The whole image object is switched off when there is no icon, since an image without a
        // sprite would otherwise remain on the page.
        iconImage->GetGameObject().SetActive(static_cast<bool>(data.icon));
    }
}

} // namespace Questlines::Corvane::MapTransition
