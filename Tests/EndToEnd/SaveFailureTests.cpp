/*
 * Switches the platform's store between failing and working, earns coins so that something has to
 * be saved, and watches when the notice comes and goes. A spell of failures begins with the first
 * failed save and ends with a save that succeeds, so the order of switching and earning decides
 * what must be told.
 */
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/UI/SaveFailureNotice.h"
#include "Tests/EndToEnd/GameTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Economy::CurrencyModel;
using Economy::CurrencyType;
using Platform::Condition;
using Platform::Service;

namespace {

class SaveFailureTest : public GameTest {
protected:
    void Earn() { Resolve<CurrencyModel>().Add(CurrencyType::Coins, 10); }

    // An absent notice and an empty one both give an empty string.
    static std::string NoticeText() {
        const auto texts = Drive::Widgets::Named("SaveFailureNotice/Text");
        return texts.empty() ? std::string() : texts.front().text;
    }

    /// Whether the notice shows, and then goes by itself.
    bool IsToldOnce() {
        // The second wait runs even if the first fails, and would then succeed at once; both
        // results are needed to prove that the notice came and went.
        const bool isShown = Game().RunUntil([] { return !NoticeText().empty(); }, 1.0);
        const bool isGone = Game().RunUntil([] { return NoticeText().empty(); }, UI::SaveFailureNotice::ShownSeconds);
        return isShown && isGone;
    }
};

TEST_F(SaveFailureTest, EachSpellOfFailedSavesIsToldOnceInThePlayersLanguageAndPlayGoesOn) {
    options.skipTutorial = true;
    options.platform.language = "de";
    ASSERT_TRUE(Game().RunUntil([] { return SceneManager::ActiveSceneName() == "Port"; }, 60.0));
    EXPECT_EQ(NoticeText(), "");

    Game().SetCondition(Service::Store, Condition::Failing);
    Earn();
    ASSERT_TRUE(Game().RunUntil([] { return !NoticeText().empty(); }, 1.0));
    EXPECT_EQ(NoticeText(), "Dein Fortschritt konnte nicht gespeichert werden. Ist das Gerät voll?");
    Play("tap Go\nuntil scene Map_1\nuntil hidden LoadingCurtain");
    EXPECT_TRUE(Game().RunUntil([] { return NoticeText().empty(); }, UI::SaveFailureNotice::ShownSeconds));
    Earn();
    Play("wait 2");
    EXPECT_EQ(NoticeText(), "") << "A spell of failures is told only once";

    Game().SetCondition(Service::Store, Condition::Normal);
    // This save succeeds and so ends the spell. Without it the next failure would belong to the
    // old one and stay silent.
    Earn();
    Game().SetCondition(Service::Store, Condition::Failing);
    Earn();
    EXPECT_TRUE(IsToldOnce()) << "A save that was taken ends the spell";
    Game().SetCondition(Service::Store, Condition::Normal);
    log.TakeErrors("Could not save");
}

} // namespace

} // namespace Tests
