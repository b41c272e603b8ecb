#include "Content/Hud/Joystick.h"

#include "Content/Kit/Containers.h"
#include "Content/Kit/Pictures.h"
#include "Content/Kit/Texts.h"
#include "Content/Localization/Localize.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/CustomJoystick/JoystickPointerAnimation.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float RingSize = 400.0f;
constexpr float RingHeight = 240.0f; ///< Of its lower edge.
constexpr float HeadingArrowSize = 190.0f;
constexpr float InputArrowSize = 150.0f;
constexpr float HandSize = 230.0f;
constexpr float BadgeSize = 260.0f;
constexpr float BadgeGlowSize = 480.0f;

/// Swings its rectangle about like a thumb on the stick.
class FingerSway final : public Component {
    void Update() override {
        const float phase = Time::GameTime() * 2.2f;
        RectTransform::Of(*this).SetAnchoredPosition(Vector2{std::sin(phase), std::sin(2.0f * phase) * 0.45f} *
                                                     (RingSize * 0.3f));
    }
};

/// An arrow in a rectangle that turns it about the middle of the ring.
Kit::Piece<Image> AddArrow(Kit::Parent joystick, std::string name, std::string_view sprite, Ref<RectTransform>& pivot) {
    const auto rect = Kit::Box(joystick, std::move(name)).Size(RingSize);
    rect->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    pivot = rect;
    return Kit::Icon(rect, "Arrow", sprite);
}

/// Beats like blades meeting while the crews fight: the swords jump and the glow behind them flares on each clash.
class ClashBeat final : public Component {
public:
    Ref<RectTransform> swords;
    Ref<Image> glow;

private:
    void Update() override {
        // Unscaled, so that the badge stays alive when the boarding is slowed for effect.
        const float clash = std::pow(std::abs(std::sin(Time::UnscaledTime() * 2.6f)), 12.0f);
        swords->SetLocalScale(Vector3::One * (1.0f + 0.12f * clash));
        glow->SetColor(glow->GetColor().WithAlpha(0.35f + 0.4f * clash));
    }
};

/// In place of the ring while our ship is boarding: a red brass-rimmed badge with the crossed swords, a glow that
/// flares with the fight, and a word that says what is going on.
Kit::Piece<RectTransform> AddBoardingBadge(Kit::Parent joystick) {
    const auto badge = Kit::Box(joystick, "Boarding").Fill();
    const auto glow = Kit::Icon(badge, "Glow", "Kit/Glow", BadgeGlowSize).Tint(Kit::Palette::Red.WithAlpha(0.5f));
    const auto disc = Kit::Icon(badge, "Badge", "Kit/RoundRed", BadgeSize);
    const auto swords = Kit::Icon(disc, "Swords", "Hud/Boarding").Fill();
    swords.Rect().SetAnchors({0.17f, 0.19f}, {0.83f, 0.85f});
    const auto words =
        Kit::Panel(badge, "Words", Kit::Skin::Pill).Size(520.0f, 96.0f).CenterAt(Anchor::Bottom, 0.0f, -6.0f);
    Localize(Kit::Label(words, "Text"), "joystick_boarding").FontSize(Kit::BodyText).Fill({32.0f, 0.0f, 32.0f, 0.0f});

    auto& beat = badge.Add<ClashBeat>();
    beat.swords = swords.Rect();
    beat.glow = glow;
    return badge;
}

void AddInvitation(Kit::Parent parent, CustomJoystick& joystick) {
    const auto invitation = Kit::Box(parent, "SteeringHint").Size(RingSize).At(Anchor::Bottom, 0.0f, RingHeight);
    Kit::Icon(invitation, "Ring", "Hud/JoystickRing", RingSize).Tint(Color::White.WithAlpha(0.6f));
    const auto finger = Kit::Icon(invitation, "Finger", "Tutorial/HandUp", HandSize);
    finger.Rect().SetPivot({0.42f, 0.92f});
    finger.Add<FingerSway>();

    auto& pointer = joystick.GetGameObject().AddComponent<JoystickPointerAnimation>();
    pointer.joystick = joystick;
    pointer.joystickGroup = joystick.group;
    pointer.pointerAnimation = invitation;
}

} // namespace

CustomJoystick& AddJoystick(Kit::Parent parent) {
    const auto root = Kit::Box(parent, "Joystick").Size(RingSize).At(Anchor::Bottom, 0.0f, RingHeight);
    auto& joystick = root.Add<CustomJoystick>();
    joystick.group = root.Add<CanvasGroup>();
    joystick.ring = Kit::Icon(root, "Ring", "Hud/JoystickRing", RingSize).Tint(Color::White.WithAlpha(0.8f));
    joystick.actualArrow =
        AddArrow(root, "Heading", "Hud/JoystickActualArrow", joystick.actualRect).Size(HeadingArrowSize);
    joystick.inputArrow = AddArrow(root, "Input", "Hud/JoystickInputArrow", joystick.inputRect)
                              .Size(InputArrowSize)
                              .CenterAt(Anchor::Right)
                              .Tint(Kit::Palette::Gold);
    joystick.inputRect->GetGameObject().SetActive(false);
    joystick.boardingIcon = AddBoardingBadge(root).Hidden();
    AddInvitation(parent, joystick);
    return joystick;
}

} // namespace Content
