/*
 * Builds a dialog of the greatest height, filled with long texts in several languages and a mix of
 * controls, and lays it out on two upright screens. On each, no visible element may overflow, and
 * each control must answer touches some way out from its centre.
 */
#include "Content/Kit/Kit.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/UiHitTest.h"
#include "Engine/UI/UiListing.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;

namespace {

namespace Kit = Content::Kit;
using KitTest = EngineTest;

CanvasGroup& BuildTallDialog(GameObject& object) {
    const auto dialog = Kit::Dialog(object, "Bauplan-Tauschbörse am Hafen", Kit::MaxDialogHeight);
    Kit::Paragraph(dialog.body, "Story", "Обміняйте зайві креслення на рідкісні, доки корабель стоїть у порту.");
    const auto list = Kit::ScrollList(dialog.body, "List").Grow();
    Kit::Toggle(Kit::ListRow(list.content, "Row", "Interface/Sound", "Schadenszahlen über den Schiffen anzeigen"),
                "Toggle");
    Kit::Slider(dialog.body, "Slider");
    Kit::InputField(dialog.body, "Field", "Name");
    const auto buttons = Kit::Row(dialog.body, "Buttons");
    Kit::Button(buttons, "Accept", "Мені подобається, продовжити");
    Kit::PriceButton(buttons, "Buy", "Currency/Coins", "1 250 000");
    return *dialog;
}

TEST_F(KitTest, TheTallestDialogFitsEveryScreenAndEachControlTakesAFingertip) {
    const auto canvas = Kit::Canvas(GameObject::Create("Canvas"));
    Instantiate("Dialog", BuildTallDialog, canvas);
    for (const Vector2Int screen : {Vector2Int{768, 1024}, Vector2Int{450, 1050}}) {
        Screen::SetSize(screen);
        // The layout has to settle at the new size before anything is measured.
        RunFrames();
        // 84 canvas units in screen pixels: at a canvas scale of 0.5, that is 42.
        const float reach = 84.0f * canvas.Rect().LocalScale().x;
        int controls = 0;
        for (const UiEntry& entry : ListVisibleUi()) {
            SCOPED_TRACE(entry.object->Path());
            EXPECT_FALSE(entry.overflows);
            EXPECT_NEAR(entry.rect.height, RectTransform::Of(*entry.object).ScreenRect().height, 0.01f);
            if (entry.object->GetComponent<Control>() && entry.name != "Background") {
                ++controls;
                for (const Vector2 side : {Vector2::Up, Vector2::Down, Vector2::Left, Vector2::Right}) {
                    // Probing up, down, left and right of the centre asks for a touch area at
                    // least 168 units across each way. The control must also be the topmost there,
                    // so a neighbour's area may not cover it.
                    EXPECT_EQ(UiHitTest::Top(entry.rect.Center() + side * reach), entry.object);
                }
            }
        }
        // The exact count keeps the loop from passing merely because controls were not listed.
        EXPECT_EQ(controls, 6);
    }
}

} // namespace

} // namespace Tests
