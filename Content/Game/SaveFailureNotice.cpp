/*
 * Builds the notice on a canvas of its own at order 1100, over the loading curtain at 1000 and
 * under an ad at 1200.
 */
#include "Content/Game/SaveFailureNotice.h"

#include "Content/Game/SortingOrders.h"
#include "Content/Localization/Localize.h"
#include "Scripts/UI/SaveFailureNotice.h"

namespace Content {

using namespace Engine;

Corvane::UI::SaveFailureNotice& BuildSaveFailureNotice(GameObject& object) {
    const auto canvas = Kit::Canvas(object, SortingOrders::AboveCurtain);
    const auto panel =
        Kit::Panel(canvas, "Notice", Kit::Skin::Pill).Size(1300.0f, 190.0f).CenterAt(Anchor::Top, 0.0f, -600.0f);
    Localize(Kit::Label(panel, "Text"), "saves_failed").Size(1220.0f, 170.0f).At(Anchor::Center);
    auto& notice = canvas.Add<Corvane::UI::SaveFailureNotice>();
    // The group sits on the panel while the component sits on the canvas, so fading the panel
    // leaves the component's object alone.
    notice.notice = panel.Add<CanvasGroup>();
    return notice;
}

} // namespace Content
