#pragma once

#include "Engine/Scene/Task.h"
#include "Platform/Ads/IAdSdk.h"

#include <array>
#include <optional>

namespace Platform {

class ServiceConditions;

/// Serves the game's own house card in place of paid ads. This is the card's logic; a view that outlives scenes draws
/// it from OnCardOpened to OnCardClosed, shows SecondsLeft, and calls Close from its button.
class LocalAdSdk final : public Engine::Object, public IAdSdk {
public:
    static constexpr double InterstitialSeconds = 3.0;
    static constexpr double RewardedSeconds = 5.0;

    Engine::Event<AdType> OnCardOpened;
    Engine::Event<> OnCardClosed;

    explicit LocalAdSdk(const ServiceConditions& conditions) : _conditions(&conditions) {}

    std::string_view Name() const override { return "house"; }
    void Initialize() override { InitializeAsync(); }
    AdEvents& Events(AdType type) override { return SlotOf(type).events; }
    void Load(AdType type, std::string unitId) override { LoadAsync(type, std::move(unitId)); }
    bool IsReady(AdType type, std::string_view unitId) const override;
    void Show(AdType type, std::string unitId, std::string placement) override;

    bool IsCardOpen() const { return _card.has_value(); }

    /// What is left of the open card's countdown, in real seconds.
    double SecondsLeft() const;

    /// The player touched the card itself.
    void Click();

    /// A rewarded ad gives its reward only if its countdown has run out.
    void Close();

private:
    struct Slot {
        AdEvents events;
        std::optional<std::string> loadedUnit;
    };

    struct Card {
        AdType type;
        AdInfo info;
        double countdownEnd;
    };

    Slot& SlotOf(AdType type) { return _slots.at(static_cast<size_t>(type)); }

    Engine::Task<> InitializeAsync();
    Engine::Task<> LoadAsync(AdType type, std::string unitId);
    Engine::Task<> DisplayAsync(AdType type, AdInfo info, bool wasReady);

    const ServiceConditions* _conditions;
    std::array<Slot, 2> _slots;
    std::optional<Card> _card;
    bool _isInitialized = false;
};

} // namespace Platform
