/*
 * Turns the first finger on the screen into a direction and a throttle, and shows them with an
 * arrow that turns and grows. Update starts a touch, follows it, ends it when no finger is left,
 * and otherwise centres the stick; it does nothing while boarding mode or SetVisualInput holds the
 * display. The strategy, picked from the saved setting, decides where a touch is measured from.
 * Start must run before touches and wind colours are handled, since it creates the strategy and
 * records the ring's colour.
 */
#include "Scripts/CustomJoystick/CustomJoystick.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiHitTest.h"
#include "Scripts/CustomJoystick/DynamicTouchPointStrategy.h"
#include "Scripts/CustomJoystick/StaticTouchPointStrategy.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Utils/MathUtils.h"

using namespace Engine;

namespace {

constexpr float ReferenceWidth = 1536.0f;
constexpr float FullTravel = 180.0f; ///< Pixels of a screen of that width.
constexpr float DeadZone = 0.02f;    ///< Of the full travel.
constexpr float SlowZone = 0.3f;     ///< Up to here the stick steers with the least throttle.
constexpr float LeastThrottle = 0.1f;

constexpr Vector2 FixedPosition{0.0f, 240.0f};
constexpr float TabletAspect = 1.6f; ///< A squarer screen is a tablet's.
constexpr float TabletScale = 0.7f;
constexpr float SmallestArrow = 0.25f;
constexpr float LargestArrow = 1.1f;
constexpr float FadeDuration = 0.2f;

bool IsTablet() {
    // The braces choose the minmax that returns values; the form with two arguments would return
    // references to temporaries that are already gone on the next line. A screen of 2048 by 1536
    // is a tablet, as 2048 is below 2457.6, while 1920 by 1080 is not, as 1920 is above 1728.
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    return static_cast<float>(longer) < TabletAspect * static_cast<float>(shorter);
}

} // namespace

void CustomJoystick::Show() {
    _isHidden = false;
    StartRoutine(Fade(1.0f));
}

void CustomJoystick::Hide() {
    _isHidden = true;
    StartRoutine(Fade(0.0f));
}

void CustomJoystick::ShowImmediately() {
    if (!_isHidden) {
        group->SetAlpha(1.0f);
    }
}

void CustomJoystick::HideImmediately() {
    _isHidden = true;
    group->SetAlpha(0.0f);
}

void CustomJoystick::SetBoardingMode(bool isBoarding) {
    _isBoardingMode = isBoarding;
    ApplyFixedLayout();
    if (boardingIcon) {
        boardingIcon->SetActive(isBoarding);
    }
    if (isBoarding) {
        // A held touch ends as a real release, with OnReleased raised. This must come before
        // inputRect is shown below, because EndTouch hides it.
        EndTouch();
        Centre();
        inputRect->SetAnchoredPosition(Vector2::Zero);
    }
    // A fade still running would overwrite the alpha set below.
    StopAllRoutines();
    for (const Ref<Image>& part : {ring, inputArrow, actualArrow}) {
        part->GetGameObject().SetActive(!isBoarding);
    }
    inputRect->GetGameObject().SetActive(isBoarding);
    group->SetAlpha(isBoarding ? 1.0f : RestingAlpha());
}

void CustomJoystick::ApplyFixedLayout() {
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetAnchors(Anchor::Bottom, Anchor::Bottom);
    rect.SetPivot(Anchor::Bottom);
    rect.SetAnchoredPosition(FixedPosition);
}

void CustomJoystick::SetActualDirection(Vector3 direction, float toWind) {
    // Two blends in a row: at 0.5 the ring has its own colour, at 0.75 it is halfway to yellow,
    // and from there green comes in until it is pure at 1.
    const Color onTheQuarter = Color::Lerp(_startRingColor, Color::Yellow, Math::InverseLerp(0.5f, 1.0f, toWind));
    const Color color = Color::Lerp(onTheQuarter, Color::Green, Math::InverseLerp(0.75f, 1.0f, toWind));
    actualArrow->SetColor(color);
    ring->SetColor(color.WithAlpha(_startRingColor.a));
    actualRect->SetLocalRotation(Utils::MathUtils::WorldXZToUIRotation(direction, 90.0f));
}

void CustomJoystick::SetVisualInput(Vector3 direction, float magnitude) {
    // So short a vector has no useful angle, so the display stays as it was.
    if (direction.SqrMagnitude() < 0.0001f) {
        return;
    }
    // Keeps Update away until ClearVisualInput; otherwise Centre would shrink the arrow again in
    // the next frame.
    _isExternalInput = true;
    PointInputArrow(direction.XZ());
    SetMagnitude(Math::Clamp01(magnitude));
    inputRect->GetGameObject().SetActive(true);
}

void CustomJoystick::ClearVisualInput() {
    _isExternalInput = false;
    SetMagnitude(0.0f);
    inputRect->GetGameObject().SetActive(false);
}

void CustomJoystick::Start() {
    _startRingColor = ring->GetColor();
    if (IsTablet()) {
        GetTransform().SetLocalScale(Vector3::One * TabletScale);
    }
    _save->OnJoystickTypeChanged.Add(this, &CustomJoystick::HandleJoystickTypeChanged);
    CreateStrategy();
}

void CustomJoystick::Update() {
    if (_isExternalInput || _isBoardingMode) {
        return;
    }
    if (!_isTouched && CanStartTouch()) {
        StartTouch();
    }
    if (!_isTouched) {
        Centre();
    } else if (Input::Touches().empty()) {
        EndTouch();
    } else {
        FollowTouch();
    }
}

void CustomJoystick::OnDisable() {
    // It cannot follow the finger while the HUD is away. That is no release: nothing fires and nothing docks.
    if (std::exchange(_isTouched, false)) {
        inputRect->GetGameObject().SetActive(false);
        Centre();
        ApplyFixedLayout();
    }
}

void CustomJoystick::CreateStrategy() {
    if (_save->IsJoystickDynamic()) {
        _strategy = std::make_unique<DynamicTouchPointStrategy>(*this);
    } else {
        _strategy = std::make_unique<StaticTouchPointStrategy>(*this);
    }
    ApplyFixedLayout();
}

void CustomJoystick::HandleJoystickTypeChanged() {
    // The touch must end first, because EndTouch calls the strategy that is about to be replaced.
    EndTouch();
    CreateStrategy();
    if (!_isBoardingMode) {
        group->SetAlpha(RestingAlpha());
    }
}

float CustomJoystick::RestingAlpha() const {
    // A dynamic joystick rests invisible, a static one in full view.
    return _save->IsJoystickDynamic() ? 0.0f : 1.0f;
}

// Only a first finger that came down in this frame counts, and only on the joystick itself or
// where no UI lies. A finger that slides off a button therefore cannot begin to steer.
bool CustomJoystick::CanStartTouch() const {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) {
        return false;
    }
    const Ref<GameObject> hit = UiHitTest::Top(touches.front().position);
    return !hit || hit == &GetGameObject();
}

void CustomJoystick::StartTouch() {
    _isTouched = true;
    inputRect->GetGameObject().SetActive(true);
    OnFirstTouch.Raise();
    RectTransform& rect = RectTransform::Of(*this);
    // Update goes on to FollowTouch in the same frame, so the origin must be ready by then.
    _touchPosition = _strategy->GetTouchOrigin(rect, *rect.ParentRect(), Input::Touches().front().position);
    _strategy->OnTouchStarted();
}

void CustomJoystick::FollowTouch() {
    const Vector2 pixels = Input::Touches().front().position - _touchPosition;
    // On a screen 1920 wide, 225 pixels are the full travel: 225 * 1536 / 1920 / 180 = 1.
    const float travel = pixels.Magnitude() * ReferenceWidth / static_cast<float>(Screen::Width()) / FullTravel;
    // A travel of 0.65 lies halfway between 0.3 and 1 and gives a throttle of 0.55. This goes
    // first, because the next line scales the direction by the field that SetMagnitude writes.
    SetMagnitude(Math::Lerp(LeastThrottle, 1.0f, Math::InverseLerp(SlowZone, 1.0f, travel)));
    _direction = travel > DeadZone ? pixels.Normalized() * _directionMagnitude : Vector2::Zero;
    if (_direction != Vector2::Zero) {
        PointInputArrow(_direction);
    }
}

void CustomJoystick::EndTouch() {
    if (!_isTouched) {
        return;
    }
    _isTouched = false;
    _directionMagnitude = 0.0f;
    inputRect->GetGameObject().SetActive(false);
    _strategy->OnTouchEnded();
    // Listeners still find the last _direction here; it is centred afterwards, by the next Update
    // or by SetBoardingMode.
    OnReleased.Raise();
}

void CustomJoystick::Centre() {
    _direction = Vector2::Zero;
    SetMagnitude(0.0f);
}

void CustomJoystick::PointInputArrow(Vector2 direction) {
    inputRect->SetLocalEulerAngles({0.0f, 0.0f, Vector2::SignedAngle(Vector2::Right, direction)});
}

void CustomJoystick::SetMagnitude(float magnitude) {
    _directionMagnitude = magnitude;
    const Vector3 scale = Vector3::One * Math::Lerp(SmallestArrow, LargestArrow, magnitude);
    actualArrow->GetTransform().SetLocalScale(scale);
    inputArrow->GetTransform().SetLocalScale(scale);
}

Routine CustomJoystick::Fade(float alpha) {
    const float start = group->Alpha();
    for (float elapsed = 0.0f; elapsed < FadeDuration;) {
        // Time is added before the blend, so the last pass reaches a ratio of at least 1 and does
        // not stop short of the target.
        elapsed += Time::DeltaTime();
        group->SetAlpha(Math::Lerp(start, alpha, elapsed / FadeDuration));
        co_await NextFrame();
    }
}
