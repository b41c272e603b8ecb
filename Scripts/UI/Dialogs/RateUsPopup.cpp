/*
 * Passes the player's answer to the rating service and closes when that service reports an
 * outcome.
 */
#include "Scripts/UI/Dialogs/RateUsPopup.h"

#include "Engine/UI/Button.h"
#include "Scripts/Services/AppRaterService.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Services::AppRaterService;

void RateUsPopup::Construct(AppRaterService& appRaterService) {
    _appRaterService = &appRaterService;
}

void RateUsPopup::Init() {
    // Neither answer closes the popup by itself; it stays up until one of the two service events
    // below is raised. "Later" closes it without telling the service.
    likeButton->OnClick.Add(_appRaterService, &AppRaterService::OnUserLikedGame);
    dislikeButton->OnClick.Add(_appRaterService, &AppRaterService::OnUserDislikedGame);
    laterButton->OnClick.Add(this, &RateUsPopup::HideDialog);
    _appRaterService->OnRateUsCompleted.Add(this, &RateUsPopup::HideDialog);
    _appRaterService->OnRateUsDeclined.Add(this, &RateUsPopup::HideDialog);
}

} // namespace Corvane::UI::Dialogs
