#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Platform/Ads/LocalAdSdk.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Zones/BaseZoneSpawner.h"
#include "Tests/EndToEnd/PortTest.h"

namespace Tests {

/// The player's ship at its home jetty on the first sea, with the means to move it and to count its money.
class CargoTest : public PortTest {
protected:
    using Cargo = Corvane::Holding::HoldResourceType;
    using Currency = Corvane::Economy::CurrencyType;

    void SetUp() override {
        PortTest::SetUp();
        PutToSea();
        _startCoins = Wallet(Currency::Coins);
    }

    /// With no enemies to interfere.
    void PutToSea() {
        Game().Load("Map_1");
        for (const auto zone : Engine::FindAllInScene<Corvane::Zones::BaseZoneSpawner>()) {
            zone->GetGameObject().SetActive(false);
        }
        Play("wait 0.2");
    }

    static Corvane::Units::Player::PlayerController& Player() {
        return *Engine::FindInScene<Corvane::Units::Player::PlayerController>();
    }
    static Corvane::Holding::Hold& Hold() { return *Player().hold; }
    static Corvane::Structures::Jetty& HomeJetty() {
        const auto jetties = Engine::FindAllInScene<Corvane::Structures::Jetty>();
        return **std::ranges::find_if(jetties, [](auto jetty) { return jetty->loadSceneOnDock; });
    }

    int Wallet(Currency currency) { return Resolve<Corvane::Economy::CurrencyModel>().GetValue(currency); }
    int CoinsEarned() { return Wallet(Currency::Coins) - _startCoins; }

    void MoveTo(Engine::Vector3 position) {
        Player().Teleport(position.Horizontal(), Engine::Quaternion::Identity);
        Game().Step(3);
    }
    /// Quiet water off the jetty, for long enough that the jetty will have the ship back.
    void StandOff() {
        MoveTo(HomeJetty().GetTransform().TransformPoint({0.0f, 0.0f, 45.0f}));
        Play("wait 1.1");
    }

    static void Sink() {
        Player().unitEntity->healthComponent->ChangeHealth(-1e6f);
        Player().unitEntity->Death();
    }

    bool IsAdShowing() { return Resolve<Platform::LocalAdSdk>().IsCardOpen(); }
    void WatchAd() { Play("until tappable CloseAd\ntap CloseAd"); }

private:
    int _startCoins = 0;
};

} // namespace Tests
