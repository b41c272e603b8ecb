#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/StatusEffects/InvulnerabilityEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/UI/StatusEffects/StatusEffectCooldown.h"
#include "Scripts/UI/WindView.h"
#include "Tests/EndToEnd/PortTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using UI::StatusEffects::StatusEffectCooldown;

using HudAtSeaTest = PortTest;

TEST_F(HudAtSeaTest, TheGoButtonLeadsToAHudThatShowsTheWindAndTheShipsEffects) {
    Play("until tappable Go\ntap Go\nuntil scene Map_1\nwait 0.5");

    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Right);
    Game().Step();
    EXPECT_LT(Vector3::Angle(FindInScene<UI::WindView>()->arrowRect->Up(), Vector3::Right), 0.1f);

    const auto effects = FindInScene<StatusEffects::PlayerStatusEffectsController>();
    ASSERT_TRUE(effects->Apply(std::make_shared<StatusEffects::InvulnerabilityEffect>(2.0f)));
    Game().Wait(0.5);
    const Ref<StatusEffectCooldown> icon = FindInScene<StatusEffectCooldown>();
    EXPECT_NEAR(icon->image->FillAmount(), 0.75f, 0.05f);
    EXPECT_FALSE(icon->stackText->IsActiveAndEnabled());
    Game().Wait(2.0);
    EXPECT_FALSE(FindInScene<StatusEffectCooldown>());
}

} // namespace Tests
