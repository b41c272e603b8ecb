/*
 * Tests dialogs that pause the game, the manager that stacks them, and the transitions and safe
 * area fitting they are used with. Each test builds a small scene with a fading shop and a popup,
 * opens them through the manager or directly, and runs time forward to look at states during and
 * after an animation. The manager belongs to the fixture and not to the scene, so it outlives a
 * scene change within a test.
 */
#include "Engine/Scene/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"
#include "Scripts/UISystem/SafeArea/SafeArea.h"
#include "Scripts/UISystem/SafeArea/TopSafeAreaOffset.h"
#include "Scripts/UISystem/Transitions/InstantHideDialogTransition.h"
#include "Scripts/UISystem/Transitions/SlideTransition.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using namespace UISystem::Dialogs;
using namespace UISystem::Transitions;

namespace {

class Shop final : public FadeDialog {};

class Popup final : public SimpleDialogWithTransition {
public:
    // The transition is replaced before HideDialog, so that this hide already uses the instant
    // one.
    void HideAtOnce() {
        SetTransition(
            std::make_shared<InstantHideDialogTransition>(dialogRectTransform, background, animationDuration));
        HideDialog();
    }

private:
    void Init() override {}
};

class Dialogs : public EngineTest {
protected:
    // Bound before any test loads a scene, so that the dialogs can be given the manager when they
    // wake.
    Dialogs() { SceneManager::ProjectContainer().BindInstance(manager); }

    void OpenScene(bool isShopActive = true) {
        LoadScene([&](Container&) {
            canvas = GameObject::Create("Canvas").UseTransform<RectTransform>();
            RectTransform& shopRect = canvas->CreateChild("Shop");
            shop = shopRect.Add<Shop>();
            shop->canvasGroup = shopRect.Add<CanvasGroup>();
            shop->backgroundGO = shopRect.CreateChild("Background").GetGameObject();
            // Switched off last, after the fields are filled. A shop that is inactive from the
            // start does not wake with the scene.
            shopRect.GetGameObject().SetActive(isShopActive);

            RectTransform& popupRect = canvas->CreateChild("Popup");
            popup = popupRect.Add<Popup>();
            popup->background = popupRect.CreateChild("Background").Add<Image>();
            // Neither 0 nor 1, so a show that simply fades to full opacity would be noticed.
            popup->background->SetAlpha(0.6f);
            popup->dialogRectTransform = popupRect.CreateChild("Panel");
        });
    }

    static bool IsPaused() { return Time::TimeScale() == 0.0f; }

    DialogsManager manager;
    Ref<RectTransform> canvas;
    Ref<Shop> shop;
    Ref<Popup> popup;
};

TEST_F(Dialogs, TheGameIsPausedUntilTheLastStackedOneHasFinishedHiding) {
    OpenScene();
    manager.OpenDialog<Popup>();
    manager.OpenDialog<Shop>();
    // The shop is opened twice on top of the popup, which makes three entries on the stack for two
    // dialogs. It was created first, so sibling index 1 shows that opening has moved it in front.
    manager.OpenDialog<Shop>();
    RunSeconds(0.5);
    EXPECT_EQ(shop->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(popup->dialogRectTransform->LocalScale(), Vector3::One);
    EXPECT_FLOAT_EQ(popup->background->Alpha(), 0.6f);

    popup->HideAtOnce();
    EXPECT_FALSE(popup->GetGameObject().IsActiveSelf());
    shop->HideDialog();
    // At 0.2 s the shop is still fading out and holds the pause; by 0.4 s it has finished.
    RunSeconds(0.2);
    EXPECT_TRUE(IsPaused());
    RunSeconds(0.2);
    EXPECT_FALSE(IsPaused()) << "one close removes both of its entries";
}

TEST_F(Dialogs, ASceneThatEndsUnderOneLeavesNothingPausedOrOpenable) {
    OpenScene();
    manager.OpenDialog<Shop>();
    // Clearing has to lift the pause itself, since no dialog gets to finish hiding.
    manager.ClearDialogs();
    EXPECT_FALSE(IsPaused());

    OpenScene();
    // The new scene has no shop, so the manager must have dropped the old one and open nothing.
    LoadScene([](Container&) {});
    EXPECT_FALSE(manager.OpenDialog<Shop>());
    EXPECT_FALSE(IsPaused());
}

TEST_F(Dialogs, AShowThatIsDroppedDuringAHideDoesNotPause) {
    for (const double shownFor : {1.0, 0.2}) { // The shorter one is hidden before its show has run out.
        OpenScene();
        popup->pauseGame = true;
        popup->ShowDialog();
        EXPECT_TRUE(IsPaused());
        RunSeconds(shownFor);
        popup->HideDialog();
        RunSeconds(0.2);
        // Comes 0.2 s into the hide, so it is ignored. It must not take a pause either, because no
        // later hide would release it.
        popup->ShowDialog();
        RunSeconds(1.0);
        EXPECT_FALSE(popup->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(IsPaused());
    }
}

TEST_F(Dialogs, OneThatNeverWokeIsVisibleAtItsFirstShowEvenWithoutADuration) {
    OpenScene(/*isShopActive=*/false);
    // The shop has not woken, so the manager cannot open it, yet GetDialog still finds it.
    EXPECT_FALSE(manager.OpenDialog<Shop>());
    shop->animationDuration = 0.0f;
    // No time runs between this call and the checks: with a duration of zero, the show must be
    // complete when it returns.
    manager.GetDialog<Shop>()->ShowDialog();
    EXPECT_TRUE(shop->backgroundGO->IsActiveInHierarchy());
    EXPECT_EQ(shop->canvasGroup->Alpha(), 1.0f);
    EXPECT_FALSE(shop->InTransition());
}

TEST_F(Dialogs, ASlideComesFromBeyondTheParentsEdge) {
    OpenScene();
    RectTransform& panel = canvas->CreateChild("Panel");
    SlideTransition slide(panel, {.direction = -1, .axis = SlideTransition::SlideAxis::Vertical}, 0.5f);
    panel.StartRoutine(slide.Show({}));
    // Starting the routine already puts the panel in its first position, one canvas height below
    // its place, before a frame has run.
    EXPECT_EQ(panel.AnchoredPosition(), (Vector2{0.0f, -canvas->Size().y}));
    RunSeconds(0.6);
    EXPECT_EQ(panel.AnchoredPosition(), Vector2::Zero);
}

TEST_F(Dialogs, APanelIsFittedBelowANotch) {
    OpenScene();
    Screen::SetSize({500, 1000});
    Screen::SetSafeArea({0.0f, 50.0f, 500.0f, 850.0f});
    RectTransform& panel = canvas->CreateChild("Panel");
    panel.Add<UISystem::SafeArea::SafeArea>();
    // The safe area spans 50 to 50 + 850 = 900 of a height of 1000, which gives anchors at 0.05
    // and 0.9.
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(panel.AnchorMax().y, 0.9f);

    // One that also lifts a part of itself does so once, however often it is shown.
    RectTransform& lifting = canvas->CreateChild("Lifting");
    RectTransform& part = lifting.CreateChild("Part");
    // Inactive while the component is added, so that the part to lift is assigned before the
    // component can wake.
    lifting.GetGameObject().SetActive(false);
    auto& offset = lifting.Add<UISystem::SafeArea::TopSafeAreaOffset>();
    offset.safeAreaOffsetTransform = part;
    offset.SetActive(true);
    offset.SetActive(false);
    // Shown a second time, the part must still stand at 25 and not at twice that.
    offset.SetActive(true);
    EXPECT_FLOAT_EQ(part.AnchoredPosition().y, 25.0f);
}

} // namespace

} // namespace Tests
