#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Ads/IAdSdk.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Platform {
class LocalAdSdk;
}

namespace Corvane::Ads {

/// Draws the house card that stands in for paid ads. It outlives scenes, and holds the game still while it is up, as a
/// phone does behind a real ad. Its close button appears when the countdown has run out.
class HouseAdView final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> card;
    Engine::Ref<Engine::Button> cardButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> countdownRing;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::GameObject> rewardPendingNote;
    Engine::Ref<Engine::GameObject> rewardEarnedNote;

    void Construct(Platform::LocalAdSdk& sdk) { _sdk = &sdk; }

private:
    void Awake() override;
    void Update() override;

    void Open(Platform::AdType type);
    void Close();

    Platform::LocalAdSdk* _sdk = nullptr;
    bool _isRewarded = false;
    double _countdownSeconds = 0.0;
};

} // namespace Corvane::Ads
