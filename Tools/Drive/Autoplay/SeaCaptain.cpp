#include "Tools/Drive/Autoplay/SeaCaptain.h"

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Units::Enemies::EnemyController;

namespace {

/// Within the reach of the first cannons, with room to turn.
constexpr float BroadsideDistance = 28.0f;
/// Loot further off is left for later.
constexpr float LootReach = 70.0f;
/// Hull left, as a share, below which the ship runs for home.
constexpr float RetreatHealth = 0.35f;
/// Hold filled, as a share, at which the cargo is taken to market.
constexpr float FullHold = 0.85f;
/// Nearer than this, the helm is let go for the jetty to take the ship in.
constexpr float BerthDistance = 12.0f;
/// Far enough out of the jetty's reach that it will have the ship back.
constexpr float OffBerthDistance = 40.0f;
/// An enemy with more hull than ours, times this, is not picked on.
constexpr float Boldness = 1.2f;

float Distance(const Component& thing) {
    return (thing.GetTransform().Position() - Lookout::PlayerPosition()).Horizontal().Magnitude();
}

/// Whether a quest waits in port: its arrow leads to the jetty.
bool IsQuestInPort() {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() == Questlines::Core::QuestState::Active) {
            const Ref<Transform> target = Lookout::QuestTarget(*quest);
            return target && target->GetGameObject().GetComponent<Corvane::Structures::Jetty>();
        }
    }
    return false;
}

/// The enemy that the main quest points at, when it is a ship that this one can take on.
Ref<EnemyController> QuestEnemy() {
    for (const auto& quest : Lookout::Quests()) {
        if (const Ref<Transform> target = Lookout::QuestTarget(*quest)) {
            if (const auto enemy = target->GetGameObject().GetComponentInParent<EnemyController>()) {
                return enemy;
            }
        }
    }
    return nullptr;
}

bool IsBeatable(const EnemyController& enemy) {
    const auto player = Lookout::Player();
    const bool isBoss = dynamic_cast<const Corvane::Units::Data::BossUnitModel*>(enemy.Model()) != nullptr;
    return !isBoss && player &&
           enemy.GetHealthComponent()->Health() < Boldness * player->unitEntity->healthComponent->Health();
}

} // namespace

std::string SeaCaptain::Act() {
    if (!Lookout::Player()) {
        _helm.LetGo();
        return "waiting for the ship to be afloat";
    }
    if (Widgets::TapPoint("Close")) {
        _helm.LetGo();
        _driver->Touch().Tap("Close");
        return "closing a dialog that nobody needs";
    }
    if (ShouldGoHome()) {
        return GoHome();
    }
    const auto loot = Lookout::Loot();
    if (!loot.empty() && Distance(*loot.front()) < LootReach) {
        _helm.SteerFor(loot.front()->GetTransform().Position());
        return "collecting loot";
    }
    return Fight();
}

bool SeaCaptain::ShouldGoHome() const {
    return Lookout::PlayerHealthShare() < RetreatHealth || Lookout::HoldShare() >= FullHold || IsQuestInPort();
}

std::string SeaCaptain::GoHome() {
    const auto jetty = Lookout::HomeJetty();
    if (!jetty) {
        return "looking for the home jetty";
    }
    const float distance = Distance(*jetty);
    if (Widgets::IsVisible("ReleaseHint")) {
        _helm.LetGo();
    } else if (distance < BerthDistance) {
        _isLeavingBerth = true; // A ship that set out from here must leave before it may come back.
    }
    if (_isLeavingBerth && distance < OffBerthDistance) {
        const Vector3 away = Lookout::PlayerPosition() * 2.0f - jetty->GetTransform().Position();
        _helm.SteerFor(away);
        return "leaving the berth, to come back to it";
    }
    _isLeavingBerth = false;
    if (!Widgets::IsVisible("ReleaseHint")) {
        _helm.SteerFor(jetty->GetTransform().Position());
    }
    return fmt::format("docking at the home jetty, {:.0f} m off, with the hold {:.0f}% full and the hull at {:.0f}%",
                       Distance(*jetty), Lookout::HoldShare() * 100.0f, Lookout::PlayerHealthShare() * 100.0f);
}

std::string SeaCaptain::Fight() {
    Ref<EnemyController> target = QuestEnemy();
    if (!target || !IsBeatable(*target)) {
        const auto enemies = Lookout::Enemies();
        const auto beatable = std::ranges::find_if(enemies, [](const auto& enemy) { return IsBeatable(*enemy); });
        target = beatable != enemies.end() ? *beatable : nullptr;
    }
    if (!target) {
        _helm.LetGo();
        return "looking for an enemy to fight";
    }
    const auto& guns = *Lookout::Player()->fireComponent;
    if (guns.CanShot()) {
        _helm.LetGo();
    } else {
        _helm.Circle(target->GetTransform().Position(), BroadsideDistance);
    }
    return fmt::format("fighting {} ({} hull left), {:.0f} m off", target->Model()->id,
                       Math::RoundToInt(target->GetHealthComponent()->Health()), Distance(*target));
}

} // namespace Drive::Autoplay
