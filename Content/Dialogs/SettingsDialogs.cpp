/*
 * Builds the settings dialog, its language popup and the dialog that confirms the deletion of
 * progress, and supplies a button that opens the settings. Each builder takes a new object, lays
 * out kit pieces on it and stores in the component's fields the controls that its code needs. The
 * language popup is created along with the settings dialog, while the other dialogs are placed on
 * the canvas by AddSettingsDialogs. The button finds the settings by type through the run's
 * DialogsManager, so it needs no reference to them.
 */
#include "Content/Dialogs/SettingsDialogs.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Dialogs/SignInPrompt.h"
#include "Scripts/UI/Dialogs/DeleteProgressPopup.h"
#include "Scripts/UI/Dialogs/LanguageSelectionPopup.h"
#include "Scripts/UI/Dialogs/LanguageSwitcher.h"
#include "Scripts/UI/Dialogs/SettingsDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;
using Kit::Tone;

namespace {

// Tighter than the kit's, so that all of the settings fit the lowest screen.
constexpr float RowHeight = 160.0f;
constexpr float RowGap = 12.0f;

// The result serves as the parent of the row's control, so each caller nests its slider, toggle or
// switcher directly in this call.
Kit::Parent SettingRow(Kit::Parent list, std::string_view icon, std::string_view key) {
    return Localize(Kit::ListRow(list, "Row", icon), key).Height(RowHeight);
}

Button& BuildFlagButton(GameObject& object) {
    const auto flag = Kit::Root(object);
    // Keeps a flag's proportions when its cell has others. The picture itself is not set here,
    // because one template serves all the languages.
    flag.Add<Image>().preserveAspect = true;
    return *Kit::AddButton(flag);
}

// Wired by hand and created hidden, unlike the dialogs from BuildDialog, which must start active
// to become known. The switcher reaches this popup through its own field instead.
LanguageSelectionPopup& BuildLanguagePopup(GameObject& object) {
    const auto dialog = Kit::Dialog(object).Hidden();
    Localize(dialog.title, "language");
    auto& popup = dialog.Add<LanguageSelectionPopup>();
    popup.dialogRectTransform = dialog.body;
    popup.background = dialog.background->GetComponent<Image>();
    popup.backgroundButton = dialog.background;
    popup.flagItemTemplate = Template<Button>("Flag", BuildFlagButton);
    // The number of flags is not known here, so the grid's height follows its content.
    popup.itemsContainer = Kit::Grid(dialog.body, "Flags", 3, {360.0f, 300.0f}).FitHeight();
    // The cross needs its own listener, as this popup does not pass through WireDialog, which
    // could have tied it to a field.
    dialog.close->OnClick.Add(&popup, &LanguageSelectionPopup::Close);
    return popup;
}

void AddLanguageSwitcher(Kit::Parent list, Kit::Parent dialog) {
    const auto box =
        Kit::Box(SettingRow(list, "Interface/Language", "language"), "Language").Size(230.0f, Kit::TouchSize);
    auto& switcher = box.Add<LanguageSwitcher>();
    switcher.button = Kit::AddButton(box);
    switcher.flagImage = Kit::Icon(box, "Flag", "", Kit::TouchSize);
    // The popup hangs from the dialog and not from the list, where the layout would treat it as
    // one more row.
    switcher.popup = Instantiate("LanguagePopup", BuildLanguagePopup, *dialog);
}

void AddPlayerId(SettingsDialog& settings, Kit::Parent list) {
    const auto row = Kit::Row(list, "PlayerId").Height(RowHeight).Pad({Kit::Margin, 0.0f, 76.0f, 0.0f});
    Kit::AddSkin(row, Kit::Skin::Well);
    // Two lines of 58 without a gap take 116 of the row's 160, so a larger font or a third line
    // needs a new sum.
    const auto lines = Kit::Column(row, "Lines", 0.0f).Height(RowHeight).Stretch().Grow();
    const auto line = [&](std::string name) {
        return Kit::Label(lines, std::move(name)).FontSize(Kit::SmallestText).Height(58.0f).Align(Anchor::Left);
    };
    Localize(line("Caption"), "settings_player_id").Tint(Kit::Palette::Muted);
    // The id is not a translated text, so it has no key: it only follows the font of the language,
    // and the dialog's code supplies the words.
    settings.copyIDText = FollowLanguageFont(line("Id"));
    settings.copyIDButton = Kit::IconButton(row, "CopyId", "Interface/Copy", Tone::Blue, 136.0f);
}

Kit::Piece<Button> LinkButton(Kit::Parent row, std::string name, std::string_view icon, std::string_view key) {
    // Borrows the price button for its icon beside a text. The text argument stays empty because
    // Localize fills the label from the key.
    const auto button = Localize(Kit::PriceButton(row, std::move(name), icon, {}, Tone::Blue), key).Grow();
    button.label.FontSize(Kit::BodyText);
    return *button;
}

// The calls that add to the list also set the order of the rows on screen, so moving one moves its
// row.
SettingsDialog& BuildSettingsDialog(GameObject& object) {
    const auto dialog = BuildDialog<SettingsDialog>(object, "settings");
    const auto list = dialog.body;
    list->spacing = RowGap;
    // BuildDialog connects the cross by itself only for a SimpleDialog, so it is handed to the
    // field that this class uses.
    dialog->backButton = dialog.close;
    dialog->musicVolume = Kit::Slider(SettingRow(list, "Interface/Music", "settings_music"), "Music");
    dialog->effectsVolume = Kit::Slider(SettingRow(list, "Interface/Sound", "settings_effects"), "Effects");
    dialog->vibrationToggle = Kit::Toggle(SettingRow(list, "Interface/Vibration", "settings_vibration"), "Vibration");
    dialog->joystickTypeToggle =
        Kit::Toggle(SettingRow(list, "Stats/AngularSpeed", "settings_joystick"), "JoystickType");
    dialog->damageNumbersToggle =
        Kit::Toggle(SettingRow(list, "Interface/DamageNumbers", "settings_damage_numbers"), "DamageNumbers");
    AddLanguageSwitcher(list, dialog);
    AddPlayerId(*dialog, list);

    const auto links = Kit::Row(list, "Links");
    dialog->contactUsButton = LinkButton(links, "Contact", "Interface/Mail", "settings_contact");
    dialog->communityButton = LinkButton(links, "Community", "Interface/Community", "settings_community");

    const auto footer = Kit::Row(list, "Footer");
    const auto deleteAccount =
        Localize(Kit::Button(footer, "DeleteAccount", {}, Tone::Red), "delete_progress").Grow(2.0f);
    deleteAccount.label.FontSize(Kit::BodyText);
    dialog->deleteAccountButton = deleteAccount;
    dialog->versionText = Kit::Label(footer, "Version").FontSize(Kit::SmallestText).Tint(Kit::Palette::Muted).Grow();
    return *dialog;
}

DeleteProgressPopup& BuildDeleteProgressPopup(GameObject& object) {
    const auto dialog = BuildDialog<DeleteProgressPopup>(object, "delete_progress");
    // The cross is hidden and not removed, so a field that BuildDialog has pointed at it stays
    // valid. Cancel and Reset remain as the answers.
    dialog.close.Hidden();
    Kit::Icon(dialog.body, "Skull", "Interface/Skull", 220.0f);
    Localize(Kit::Paragraph(dialog.body, "Warning"), "delete_progress_warning");

    const auto card = Kit::Column(dialog.body, "Phrase", 0.0f).Pad(Kit::Margin).Stretch().FitHeight();
    Kit::AddSkin(card, Kit::Skin::Parchment);
    Localize(Kit::Label(card, "Prompt"), "delete_progress_prompt").FontSize(48.0f);
    // The words come from the constant of the popup's class and are not localized, so the phrase
    // on show is the same in every language, while the prompt above it is translated.
    Kit::Label(card, "Words", DeleteProgressPopup::ConfirmationPhrase).FontSize(Kit::LargeText).Height(100.0f);
    dialog->confirmationInputField = Localize(Kit::InputField(dialog.body, "Confirmation"), "delete_progress_hint");

    const auto buttons = Kit::Row(dialog.body, "Buttons");
    dialog->cancelButton = Localize(Kit::Button(buttons, "Cancel", {}, Tone::Blue), "cancel").Grow();
    dialog->resetButton = Localize(Kit::Button(buttons, "Reset", {}, Tone::Red), "delete").Grow();
    return *dialog;
}

} // namespace

Kit::Piece<Button> AddSettingsButton(Kit::Parent parent) {
    Button& button = *Kit::IconButton(parent, "Settings", "Interface/Settings");
    // The manager is looked up at the click and not when the button is built, so the button may be
    // created before the dialogs.
    button.OnClick.Add(&button, [] { PerRun<UISystem::Dialogs::DialogsManager>().OpenDialog<SettingsDialog>(); });
    return button;
}

// This must have run before a settings button is pressed: the button asks for the dialog by type,
// and a dialog becomes known only by waking.
void AddSettingsDialogs(Kit::Parent canvas) {
    Instantiate("SettingsDialog", BuildSettingsDialog, *canvas);
    Instantiate("DeleteProgressPopup", BuildDeleteProgressPopup, *canvas);
    AddSignInPrompt(canvas);
}

} // namespace Content
