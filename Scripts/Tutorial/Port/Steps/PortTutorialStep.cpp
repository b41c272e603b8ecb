#include "Scripts/Tutorial/Port/Steps/PortTutorialStep.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Hand/Strategies/AnimationStrategy.h"

namespace Corvane::Tutorial::Port::Steps {

using namespace Engine;

namespace {

constexpr float ButtonHandAngle = 100.0f; ///< From the side: there is no room under the port's buttons.
constexpr float RoomForHand = 260.0f;
/// Where on a port's button the finger points from the side, in shares of its size from its middle: at its upper right,
/// beside its icon, so that the hand, which lies to the right of the finger and a little under it, leaves the label
/// below the icon to be read.
constexpr Vector2 ButtonHandPlace{0.18f, 0.4f};

/// A template knows nothing of the words that were written on its object since.
void CopyTexts(const Button& original, const Button& copy) {
    const auto sources = original.GetComponentsInChildren<Text>(Inactive::Include);
    const auto targets = copy.GetComponentsInChildren<Text>(Inactive::Include);
    for (size_t i = 0; i < std::min(sources.size(), targets.size()); ++i) {
        targets[i]->GetGameObject().SetActive(sources[i]->GetGameObject().IsActiveSelf());
        targets[i]->SetText(sources[i]->GetText());
    }
}

} // namespace

PortTutorialStep::PortTutorialStep(Hand::TutorialHand& hand, RectTransform& container)
    : _hand(hand), _transform(container) {}

void PortTutorialStep::ShowHand(Vector2 position, float angle) const {
    _hand->GetGameObject().SetActive(true);
    _hand->ExecuteStrategy(std::make_unique<Hand::Strategies::AnimationStrategy>(*_hand, position, angle));
}

void PortTutorialStep::PointAt(const RectTransform& target) const {
    const Vector2 center = CenterOf(target);
    const bool hasRoomBelow = center.y + 0.5f * _transform->Size().y >= RoomForHand;
    ShowHand(center, hasRoomBelow ? 0.0f : ButtonHandAngle);
}

Button& PortTutorialStep::CopyButton(const Button& original, const Callback<>& onClick) const {
    Button& copy = *original.GetGameObject().Clone(_transform).GetComponent<Button>();
    CopyTexts(original, copy);
    const RectTransform& source = original.GetRectTransform();
    RectTransform& rect = copy.GetRectTransform();
    rect.SetAnchors(Anchor::Center, Anchor::Center);
    rect.SetPivot(Anchor::Center);
    rect.SetSize(source.Size());
    rect.SetAnchoredPosition(CenterOf(source));
    ShowHand(rect.AnchoredPosition() + ButtonHandPlace * source.Size(), ButtonHandAngle);

    copy.OnClick.Clear();
    copy.OnClick.Add(onClick);
    return copy;
}

void PortTutorialStep::Discard(Ref<Component> copy) {
    if (copy) {
        copy->GetGameObject().Destroy();
    }
}

Vector2 PortTutorialStep::CenterOf(const RectTransform& target) const {
    return _transform->ScreenToLocal(target.ScreenRect().Center());
}

} // namespace Corvane::Tutorial::Port::Steps
