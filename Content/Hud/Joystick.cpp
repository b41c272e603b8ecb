#include "Content/Hud/Joystick.h"

#include "Content/Kit/Containers.h"
#include "Content/Kit/Pictures.h"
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
    joystick.boardingIcon = Kit::Icon(root, "Boarding", "Hud/Boarding", RingSize * 0.6f).Hidden();
    AddInvitation(parent, joystick);
    return joystick;
}

} // namespace Content
