/*
 * Builds the controls a player touches, out of the kit's boxes, pictures and labels. Every kind of
 * button ends in AddButton, which makes the target touchable and adds the click sound and the
 * Button component. Toggles, sliders and input fields are assembled here directly, with the
 * visible parts made first and then handed to the component. The pieces returned carry the inner
 * icon or label along, so that callers can go on to restyle or fill it.
 */
#include "Content/Kit/Controls.h"

#include "Content/Kit/Containers.h"
#include "Content/Kit/Pictures.h"
#include "Content/Kit/Texts.h"
#include "Engine/UI/RectClip.h"
#include "Scripts/UI/Buttons/UIButtonSound.h"

namespace Content::Kit {

using namespace Engine;

namespace {

/// The flat top of a button, above its lip.
constexpr Insets ButtonFace{32.0f, 12.0f, 32.0f, 32.0f};
// Also decides how far a slider's travel is inset, so the two change together.
constexpr float KnobSize = 116.0f;

void AddClickSound(Parent control) {
    control->Add<Corvane::UI::Buttons::UIButtonSound>().soundType = Sounds::SoundFxType::ButtonDefault;
}

// Draws one whole state of a toggle, with its own track and knob. On has a full track and the knob
// at the right; off has an empty track and a paler knob at the left.
Piece<RectTransform> ToggleView(Parent toggle, std::string name, bool isOn) {
    const auto view = Box(toggle, std::move(name)).Fill();
    const auto track = Bar(view, "Track", Tone::Green, 96.0f).Across(Anchor::Center, 0.0f, 8.0f);
    track.fill->SetFillAmount(isOn ? 1.0f : 0.0f);
    Icon(view, "Knob", "Kit/Knob", KnobSize).At(isOn ? Anchor::Right : Anchor::Left, 0.0f, -2.0f)->saturation =
        isOn ? 1.0f : 0.25f;
    return view;
}

} // namespace

Piece<Engine::Button, LabelPart> Button(Parent parent, std::string name, std::string_view text, Tone tone) {
    const auto button = BlankButton(parent, std::move(name), tone);
    return {*button, {ButtonLabel(button, text, tone)}};
}

Piece<Engine::Button> BlankButton(Parent parent, std::string name, Tone tone) {
    return AddBlankButton(Box(parent, std::move(name)).Size(560.0f, TouchSize), tone);
}

// The tone's name ends the sprite's name, so every tone used here needs a button picture. The
// picture is added before AddButton, which then uses it to catch touches.
Piece<Engine::Button> AddBlankButton(Parent target, Tone tone) {
    return AddButton(AddSliced(target, fmt::format("Kit/Button{}", tone), {56.0f, 76.0f}));
}

// Pass the button's own tone, as the outline is the deep shade of it. The insets keep the words
// off the lip.
Piece<Engine::Text> ButtonLabel(Parent button, std::string_view text, Tone tone) {
    const auto label = Label(button, "Label", text).FontSize(LargeText).Fill(ButtonFace);
    label->style.outlineColor = Palette::DeepOf(tone);
    return label;
}

Piece<Engine::Button, IconPart> IconButton(Parent parent, std::string name, std::string_view sprite, Tone tone,
                                           float size) {
    const auto disc = Icon(parent, std::move(name), fmt::format("Kit/Round{}", tone), size);
    // Negative for a disc smaller than TouchSize, which widens its touch area. A disc 40 smaller
    // gets -20 on each side and so reaches full size again; a larger one gets 0.
    disc->raycastPadding = std::min(size - TouchSize, 0.0f) / 2.0f;
    const auto icon = Icon(disc, "Icon", sprite).Fill();
    // Replaces the anchors that Fill set, so the icon scales with the disc. It takes 0.58 of each
    // side, and its middle is at 0.525 of the height, a little above the centre.
    icon.Rect().SetAnchors({0.21f, 0.235f}, {0.79f, 0.815f});
    return {*AddButton(disc), {icon}};
}

Piece<Engine::Button, IconAndLabel> PriceButton(Parent parent, std::string name, std::string_view sprite,
                                                std::string_view text, Tone tone) {
    const auto button = BlankButton(parent, std::move(name), tone);
    const auto price = PriceTag(button, "Price", sprite, text).Fill(ButtonFace);
    // The label's height is read from the tag after Fill has stretched it to the button's face,
    // not from the tag's own starting size of 96.
    price.label.FontSize(LargeText).Height(price.Rect().Size().y);
    price.label->style.outlineColor = Palette::DeepOf(tone);
    return {*button, {price.icon.Size(96.0f), price.label}};
}

// Reuses a graphic already on the target, even one whose skin lets touches through, and adds a
// TouchArea only where there is none. Add any picture before calling this.
Piece<Engine::Button> AddButton(Parent target) {
    if (const Ref<Graphic> graphic = target->GetComponent<Graphic>()) {
        graphic->raycastTarget = true;
    } else {
        target->Add<TouchArea>();
    }
    AddClickSound(target);
    return target->Add<Engine::Button>();
}

Piece<LinearLayout, IconAndLabel> PriceTag(Parent parent, std::string name, std::string_view sprite,
                                           std::string_view amount, float maxTextWidth) {
    const auto tag = Row(parent, std::move(name), 14.0f).Size(320.0f, 96.0f);
    const auto icon = Icon(tag, "Icon", sprite, 80.0f);
    return {*tag, {icon, Label(tag, "Amount", amount).FitWidth(maxTextWidth)}};
}

Piece<LinearLayout, IconAndLabel> ListRow(Parent parent, std::string name, std::string_view sprite,
                                          std::string_view text, Skin skin) {
    const auto row = Row(parent, std::move(name)).Height(184.0f).Pad({36.0f, 0.0f, 36.0f, 8.0f});
    AddSkin(row, skin);
    const auto icon = Icon(row, "Icon", sprite);
    // The icon is made even when there is no sprite, so the returned part always exists; it is
    // merely inactive.
    icon.Object().SetActive(!sprite.empty());
    return {*row, {icon, Label(row, "Label", text).Height(140.0f).Align(Anchor::Left).Grow()}};
}

// Both states exist side by side in the box, and the toggle is given one view for each. The
// starting state is set once both are known, without notifying listeners.
Piece<Engine::Toggle> Toggle(Parent parent, std::string name, bool isOn) {
    const auto box = Box(parent, std::move(name)).Size(230.0f, TouchSize);
    box.Add<TouchArea>();
    AddClickSound(box);
    auto& toggle = box.Add<Engine::Toggle>();
    toggle.offView = ToggleView(box, "Off", false);
    toggle.onView = ToggleView(box, "On", true);
    toggle.SetIsOnWithoutNotify(isOn);
    return toggle;
}

Piece<Engine::Slider> Slider(Parent parent, std::string name, float value, Tone tone) {
    const auto box = Box(parent, std::move(name)).Size(640.0f, TouchSize);
    box.Add<TouchArea>();
    const auto track = Bar(box, "Track", tone, 60.0f).Across(Anchor::Center, 0.0f, Gap);

    // The fill keeps its offsets while the slider moves its right anchor, which takes its end under the knob.
    const auto travel =
        Box(box, "Travel").Height(track.fill.Rect().Size().y).Across(Anchor::Center, 0.0f, KnobSize / 2.0f);
    // Puts the fill and the knob in the same box, so both measure the value over the same length.
    // That box is inset by half a knob, 58, at each end: a slider 640 wide has 640 - 116 = 524 of
    // travel, and the knob stays inside the control at both extremes.
    track.fill.Rect().SetParent(travel);

    auto& slider = box.Add<Engine::Slider>();
    slider.fillRect = track.fill;
    slider.handleRect = Icon(travel, "Knob", "Kit/Knob", KnobSize).CenterAt(Anchor::Center, 0.0f, -2.0f);
    slider.SetValueWithoutNotify(value);
    return slider;
}

Piece<Engine::InputField, LabelPart> InputField(Parent parent, std::string name, std::string_view hint) {
    const auto well = Panel(parent, std::move(name), Skin::Well).Size(900.0f, TouchSize);
    const auto window = Box(well, "Window").Fill({36.0f, 12.0f});
    window.Add<RectClip>();
    const auto placeholder =
        Label(window, "Hint", hint).Fill({12.0f, 0.0f}).Align(Anchor::Left).Tint(Palette::Muted.WithAlpha(0.7f));
    const auto typed = Label(window, "Typed").Fill({12.0f, 0.0f});
    // Long text stays on one line and runs past the window, where the RectClip cuts it off.
    typed->style.wraps = false;
    auto& caret = Box(typed, "Caret").Size(6.0f, 72.0f).Add<Image>();
    // The caret grows to the right from its position instead of straddling it. Being a child of
    // the typed text, it moves along with it.
    caret.GetRectTransform().SetPivot(Anchor::Left);
    caret.SetColor(Palette::Gold);

    auto& field = well.Add<Engine::InputField>();
    field.textView = typed;
    field.placeholder = placeholder;
    field.caret = caret;
    return {field, {placeholder}};
}

} // namespace Content::Kit
