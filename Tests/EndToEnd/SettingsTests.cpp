/*
 * Opens the settings and the dialogs related to them in the port, works them by touch, and checks
 * what reaches the save, the device and the platform's services. Changes are judged after a
 * restart where they have to last. Device links and copied text are read back from the local
 * device, and service conditions are switched within the scripts to reach the failing branches.
 * The rating tests depend on their order, as each answer changes whether the next question is put.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/UI/UiListing.h"
#include "Platform/Device/LocalDevice.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/Saves/RateUsSave.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Services/AppRaterService.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/UI/Dialogs/AuthPromptDialog.h"
#include "Scripts/UI/Dialogs/DeleteProgressPopup.h"
#include "Scripts/UI/Dialogs/RateUsPopup.h"
#include "Scripts/UI/Dialogs/SettingsDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::UI::Dialogs;
using Corvane::Game::SessionContext;
using Economy::CurrencyModel;
using Economy::CurrencyType;
using Services::Localization::LocalizationService;
using Services::Localization::Data::Language;
using Ship::Data::ShipType;
using testing::StartsWith;

namespace {

class SettingsTest : public PortTest {
protected:
    template <class Dialog>
    void Open() {
        // The half second gives the dialog time to appear before a test looks for its widgets.
        Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<Dialog>();
        Play("wait 0.5");
    }

    static bool IsShown(const std::string& name) { return Drive::Widgets::IsVisible(name); }
    // A missing widget makes at() throw, which fails the test at that place.
    static UiEntry Widget(const std::string& name) { return Drive::Widgets::Named(name).at(0); }
    const std::string& LastLink() { return Game().Services().Device().LastOpenedLink(); }
    int Coins() { return Resolve<CurrencyModel>().TryGetValue(CurrencyType::Coins).value_or(0); }

    /// Whether the question is put after a voyage on which this was the biggest ship sunk.
    bool AsksAfterSinking(ShipType type) {
        // The service reads the session, so the ship is registered before the check. Clearing
        // afterwards keeps each call to its own ship and also lifts a defeat set by the test.
        SessionContext::RegisterShipKilled(type);
        Resolve<Services::AppRaterService>().CheckAndShowRateUs();
        SessionContext::Clear();
        Play("wait 0.5");
        return IsShown("RateUsPopup");
    }
};

TEST_F(SettingsTest, WhatIsSetByTouchActsAndIsKept) {
    Open<SettingsDialog>();
    // The game stands still while the dialog is open and runs again once it is closed.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Play("tap SettingsDialog/Music\ntap Vibration\ntap JoystickType\ntap DamageNumbers\ntap "
         "SettingsDialog/Language\nwait 0.5\ntap German\nwait 0.5");
    EXPECT_FALSE(IsShown("LanguagePopup"));
    EXPECT_EQ(Widget("SettingsDialog/Title").text, "Einstellungen");
    Play("tap SettingsDialog/Close\nwait 0.5");
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // The save is resolved after the restart, so the values below were read back and are not the
    // ones still in memory from the taps.
    RestartInPort();
    const auto& save = Resolve<Saves::SettingsSave>();
    // Half of the full amplitude is 20 * log10(0.5), or about -6 decibels. The effects were not
    // touched and stay at 1.
    EXPECT_NEAR(AudioMixer::Main().GetFloat("MusicVolume"), -6.0f, 0.2f);
    EXPECT_EQ(save.EffectsVolume(), 1.0f);
    EXPECT_FALSE(save.IsVibrationOn());
    EXPECT_TRUE(save.IsJoystickDynamic());
    EXPECT_TRUE(save.IsDamageNumbersOn());
    EXPECT_EQ(Resolve<LocalizationService>().CurrentLanguage(), "German");
}

TEST_F(SettingsTest, ThePlayerIdIsCopiedAndMailed) {
    const std::string id = Resolve<Services::Cloud::AuthService>().UserId();
    Open<SettingsDialog>();
    EXPECT_EQ(Widget("PlayerId/Id").text, id);
    Play("tap CopyId\ntap Contact");
    EXPECT_EQ(Game().Services().Device().LastCopiedText(), id);
    EXPECT_EQ(Widget("PlayerId/Id").text, "Copied!");
    EXPECT_THAT(LastLink(),
                StartsWith("mailto:support@corvane.example?subject=&body=Player%20Id:%20" + id + "%0D%0AVersion:%20"));
}

TEST_F(SettingsTest, DeletionNeedsThePhraseSurvivesAFailureAndThenLeavesNothing) {
    const int startingCoins = Coins();
    Resolve<CurrencyModel>().Add(CurrencyType::Coins, 500);
    Open<SettingsDialog>();
    // The phrase is typed without its last letter, and the button must stay locked until the next
    // script adds it.
    Play("wait 2\ntap DeleteAccount\nwait 0.5\ntap Confirmation\ntype JCKRMQ cu tbtuiyn qnflgc");
    EXPECT_FALSE(Widget("Reset").isInteractable);

    // A stalled cloud neither confirms nor refuses, which holds the deletion in its middle state:
    // the button is locked against a second tap and saving is suspended.
    Play("type m\nservice Cloud Stalled\ntap Reset\ntap DeleteProgressPopup/Background\nwait 1");
    EXPECT_FALSE(Widget("Reset").isInteractable);
    EXPECT_TRUE(Saves::SaveService::IsSavingSuspended());

    Play("service Cloud Offline\nwait 1");
    // The failure is logged once, and then the game goes on as before: it saves again and does not
    // quit.
    EXPECT_EQ(log.TakeErrors("[Auth]"), 1);
    EXPECT_FALSE(Saves::SaveService::IsSavingSuspended());
    EXPECT_FALSE(Runtime::IsQuitRequested());

    Play("service Cloud Normal\ntap Reset");
    ASSERT_TRUE(Game().RunUntil(Runtime::IsQuitRequested, 5.0));
    // Set before the restart, so that a player without progress is led into the tutorial. The 500
    // coins earned above must be gone as well.
    options.skipTutorial = false;
    Restart();
    Play("until scene Tutorial");
    EXPECT_EQ(Coins(), startingCoins);
}

TEST_F(SettingsTest, TheRatingIsAskedOncePerShipSizeUntilItIsAnswered) {
    EXPECT_FALSE(AsksAfterSinking(ShipType::Tartane));
    // A defeat keeps the question back even after the biggest ship. The helper clears it
    // afterwards, which is why the sloop that follows can raise the question.
    SessionContext::SetDefeated();
    EXPECT_FALSE(AsksAfterSinking(ShipType::Galleon));
    ASSERT_TRUE(AsksAfterSinking(ShipType::Sloop));
    Play("tap Later\nwait 0.5");
    // After "Later" the same size does not ask again, but the bigger brigantine does. "Dislike" is
    // an answer, and from then on even a galleon asks nothing.
    EXPECT_FALSE(AsksAfterSinking(ShipType::Sloop));
    ASSERT_TRUE(AsksAfterSinking(ShipType::Brigantine));
    Play("tap Dislike\nwait 0.5");
    EXPECT_THAT(LastLink(),
                testing::EndsWith("?subject=Ririrere%20feedback&body=What%20I%20don't%20like%20in%20the%20game:%20"));
    EXPECT_FALSE(AsksAfterSinking(ShipType::Galleon));
}

TEST_F(SettingsTest, LikingLeadsToTheReviewOrElseToTheStorePage) {
    ASSERT_TRUE(AsksAfterSinking(ShipType::Brig));
    // With the review failing, the like must still lead somewhere, so the store page is opened and
    // the rating counts as completed. The popup has to stay open for that, as the last line taps
    // it again.
    Play("service Review Failing\ntap Like\nwait 1");
    EXPECT_THAT(LastLink(), StartsWith("https://store.example/"));
    EXPECT_TRUE(Resolve<Saves::RateUsSave>().IsCompleted());
    Play("service Review Normal\ntap Like\nuntil hidden RateUsPopup");
}

TEST_F(SettingsTest, EveryTextFitsInEveryLanguage) {
    Open<SettingsDialog>();
    Open<DeleteProgressPopup>();
    Open<RateUsPopup>();
    Open<AuthPromptDialog>();
    // The dialogs above stay open, so the ad joins them and one pass over the visible texts covers
    // them together.
    Resolve<Ads::AdService>().TryShowRV(Ads::RewardType::Gems, nullptr);
    Play("until visible HouseAd");
    for (const Language language : EnumValues<Language>) {
        Resolve<LocalizationService>().SetLanguage(language);
        // One step lets the texts take on the new language before their overflow is read.
        Game().Step();
        for (const UiEntry& entry : ListVisibleUi()) {
            EXPECT_FALSE(entry.overflows) << entry.text;
        }
    }
    // A text that falls back for lack of a translation might fit well, so the warnings are checked
    // too.
    EXPECT_EQ(log.TakeWarnings("Translation"), 0);
}

} // namespace

} // namespace Tests
