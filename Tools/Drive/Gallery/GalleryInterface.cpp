/*
 * Builds a sample screen out of the interface kit: counters, a quest panel and a dialog that opens
 * from a button. The dialog stacks an offer, settings, a list of languages and a row of buttons in
 * its body. Its figures are fixed samples, but some controls are wired to each other through their
 * events, so the screen also reacts to touches. AddDialog returns the dialog hidden, and
 * AddGalleryInterface connects the button that shows it.
 */
#include "Tools/Drive/Gallery/GalleryInterface.h"

#include "Content/Kit/Kit.h"
#include "Engine/Render/ParticleSystem.h"

namespace Drive {

using namespace Engine;

namespace {

namespace Kit = Content::Kit;

// The first string names both the row and its picture under "Languages/"; the second is the text
// shown. The texts bring in accents, Cyrillic and typographic marks, which the font has to cover.
// The 9 must follow the entries: too small does not compile, too large adds blank rows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> Greetings{{
    {"English", "Fair winds and a full hold, captain!"},
    {"Ukrainian", "Ґав не лови, капітане: є здобич!"},
    {"German", "Volle Segel und größte Beute, Käpt’n!"},
    {"French", "Bon vent, capitaine, et à l’abordage !"},
    {"Spanish", "¡Buen viento, capitán! ¿Y los cañones?"},
    {"Italian", "Più vento, capitano: si va all’arrembaggio!"},
    {"Portuguese", "Bons ventos, capitão, e atenção!"},
    {"Polish", "Pomyślnych wiatrów, żeglarzu, i łupów!"},
    {"Turkish", "Rüzgârın açık olsun, iyi şanslar!"},
}};

void AddOffer(Kit::Parent dialog) {
    const auto card = Kit::Card(dialog, "Offer").Height(330.0f);
    // Shares the chest's centre and is 320 wide against its 210, so the rays stand out by 55 on
    // each side.
    Kit::Icon(card, "Rays", "Kit/Rays", 320.0f)
        .CenterAt(Anchor::Left, 180.0f, 6.0f)
        .Tint(Kit::Palette::Gold.Shaded(0.95f));
    const auto chest = Kit::Icon(card, "Chest", "Interface/Chest", 210.0f).CenterAt(Anchor::Left, 180.0f, 6.0f);
    Kit::Title(card, "Name", "Captain’s chest")
        .At(Anchor::TopLeft, 340.0f, -42.0f)
        .FontSize(68.0f)
        .Width(520.0f)
        .Align(Anchor::Left);
    Kit::Paragraph(card, "Story", "Holds <color=#B8302A>three</color> rare blueprints")
        .At(Anchor::TopLeft, 340.0f, -140.0f)
        .Width(480.0f)
        .Align(Anchor::Left);

    const auto buy =
        Kit::PriceButton(card, "Buy", "Currency/Gems", "250").Width(340.0f).At(Anchor::Right, -48.0f, 4.0f);
    // The sparkles hang on the chest, though it is the buy button that sets them off.
    const Ref<ParticleSystem> sparkles = Kit::Sparkles(chest, "Sparkles");
    buy->OnClick.Add(sparkles, &ParticleSystem::Play);
}

void AddSettings(Kit::Parent dialog) {
    const auto sound = Kit::ListRow(dialog, "Sound", "Interface/Music", "Music");
    const auto volume = Kit::Slider(sound, "Volume", 0.6f).Width(560.0f);
    const auto toggle = Kit::Toggle(sound, "Music", true);
    // The toggle passes its new value straight on, so switching the music off also locks the
    // volume.
    toggle->OnValueChanged.Add(&*volume, &Slider::SetInteractable);

    const auto naming = Kit::Row(dialog, "Naming");
    Kit::InputField(naming, "ShipName", "Name your ship…").Grow();
    const auto bar = Kit::Bar(naming, "Progress", Kit::Tone::Green, 84.0f).Width(400.0f);
    // Fill and label are set apart from each other, so 0.7 and "7 / 10" have to be kept in
    // agreement by hand.
    bar.fill->SetFillAmount(0.7f);
    bar.label->SetText("7 / 10");
    const auto ring = Kit::ProgressRing(naming, "Ring", Kit::Tone::Gold, 150.0f);
    Kit::Icon(ring, "Clock", "Interface/Clock", 80.0f);
    // The ring follows the slider: dragging the volume to 0.25 fills a quarter of it.
    volume->OnValueChanged.Add(&*ring.fill, &Image::SetFillAmount);
    // The slider got its 0.6 before the handler was added, so the ring has to be given its first
    // value here.
    ring.fill->SetFillAmount(volume->Value());
}

void AddLanguages(Kit::Parent dialog) {
    // The rows go into the list's content, not into the list itself, so that they scroll.
    const auto list = Kit::ScrollList(dialog, "Languages").Grow();
    for (const auto& [language, greeting] : Greetings) {
        const auto row =
            Kit::ListRow(list.content, std::string(language), fmt::format("Languages/{}", language), greeting)
                .Height(122.0f);
        row.icon.Size(76.0f);
        row.label.FontSize(48.0f).Height(100.0f);
    }
}

void AddChoices(Kit::Parent dialog) {
    const auto choices = Kit::Row(dialog, "Choices");
    Kit::Button(choices, "Scuttle", "Scuttle", Kit::Tone::Red).Grow();
    // Disabled, to show that look between two buttons that can be pressed.
    Kit::Button(choices, "Locked", "Locked", Kit::Tone::Blue).Grow()->SetInteractable(false);
    Kit::Button(choices, "Claim", "Claim", Kit::Tone::Gold).Grow();
}

Ref<GameObject> AddDialog(Kit::Parent canvas) {
    const auto dialog = Kit::Dialog(Kit::Box(canvas, "Dialog").Object(), "Harbour Master", Kit::MaxDialogHeight);
    dialog.body.Fill({52.0f, 150.0f, 52.0f, 60.0f});
    // The order of these calls is the order of the sections in the body.
    AddOffer(dialog.body);
    AddSettings(dialog.body);
    AddLanguages(dialog.body);
    Kit::Divider(dialog.body);
    AddChoices(dialog.body);

    const Ref<GameObject> object = dialog.Hidden();
    // The close button and the background do the same, so a touch beside the dialog closes it too.
    // The lambda holds its own Ref, because it runs long after this function has returned.
    for (const auto& button : {dialog.close, dialog.background}) {
        button->OnClick.Add(object, [object] { object->SetActive(false); });
    }
    return object;
}

void AddCounters(Kit::Parent canvas) {
    const auto counters =
        Kit::Row(canvas, "Counters").At(Anchor::TopLeft, Kit::Margin, -Kit::Margin).Align(Anchor::Left);
    // The name serves twice, for the object and for its picture: "Coins" leads to
    // "Currency/Coins".
    for (const auto& [currency, amount] : {std::pair("Coins", "12.3K"), std::pair("Gems", "480")}) {
        Kit::AddSkin(
            Kit::PriceTag(counters, currency, fmt::format("Currency/{}", currency), amount).Size(340.0f, 112.0f),
            Kit::Skin::Pill);
    }
}

void AddQuestPanel(Kit::Parent canvas) {
    const auto quest = Kit::ListRow(canvas, "Quest", "Quests/KillEnemies", "Sink three raiders", Kit::Skin::Navy);
    quest.Width(900.0f).At(Anchor::BottomLeft, Kit::Margin, Kit::Margin);
    const auto reward = Kit::PriceTag(canvas, "Reward", "Currency/Coins", "500").Size(400.0f, 184.0f);
    Kit::AddSkin(reward, Kit::Skin::Wood).At(Anchor::BottomRight, -Kit::Margin, Kit::Margin);
    // Negative insets push the highlight out past the panel's edges, so that it shows as a frame
    // around the reward.
    Kit::Panel(reward, "Ready", Kit::Skin::Highlight).Loose().Fill({-14.0f, -14.0f, -14.0f, -8.0f});
}

} // namespace

void AddGalleryInterface() {
    const auto canvas = Kit::Canvas(GameObject::Create("Canvas"));
    AddCounters(canvas);
    AddQuestPanel(canvas);
    const auto open =
        Kit::IconButton(canvas, "OpenDialog", "Interface/Settings").At(Anchor::TopRight, -Kit::Margin, -Kit::Margin);
    // Has to exist before the button is wired, since the handler captures it. The dialog is only
    // hidden and shown again, never rebuilt, so it keeps its slider and toggle settings between
    // openings.
    const Ref<GameObject> dialog = AddDialog(canvas);
    open->OnClick.Add(dialog, [dialog] { dialog->SetActive(true); });
}

} // namespace Drive
