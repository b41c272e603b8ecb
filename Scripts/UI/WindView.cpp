/*
 * Turns the HUD arrow to match the wind's current direction on each LateUpdate, and leaves it
 * alone until Construct has supplied a wind.
 */
#include "Scripts/UI/WindView.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Utils/MathUtils.h"

namespace Corvane::UI {

using namespace Engine;

void WindView::Construct(Game::Wind* wind) {
    _wind = wind;
}

void WindView::LateUpdate() {
    if (_wind) {
        arrowRect->SetLocalRotation(Utils::MathUtils::WorldXZToUIRotation(_wind->Direction()));
    }
}

} // namespace Corvane::UI
