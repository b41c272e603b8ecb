/*
 * Carries the game's events, models and saves to quest code that only knows the general
 * QuestContext. Such code calls Of to get back to this type and must handle null. The coordinator
 * is missing at construction, because it needs the context itself, and registers later through
 * SetCoordinator.
 */
#pragma once

#include "Scripts/Questlines/Core/QuestContext.h"

namespace Corvane::Economy {
class CurrencyModel;
class WeaponBlueprintsModel;
} // namespace Corvane::Economy

namespace Corvane::Saves {
class WeaponsSave;
class ShipsSave;
class TutorialSave;
class ForgeUpgradesSave;
class MinesSave;
} // namespace Corvane::Saves

namespace Corvane::Structures::Smithing::Data {
class ForgeUpgradesConfig;
}

namespace Questlines::Corvane {

class IGameEvents;

/// The parts of the game that quests count, test and pay into.
class CorvaneQuestContext final : public Core::QuestContext, public Core::IQuestlineCoordinatorProvider {
public:
    // These are references, so whatever they refer to must outlive the context.
    IGameEvents& gameEvents;
    ::Corvane::Economy::CurrencyModel& currencyModel;
    ::Corvane::Economy::WeaponBlueprintsModel& blueprintsModel;
    ::Corvane::Saves::WeaponsSave& weaponsSave;
    ::Corvane::Saves::ShipsSave& shipsSave;
    ::Corvane::Saves::TutorialSave& tutorialSave;
    ::Corvane::Saves::ForgeUpgradesSave& forgeUpgradesSave;
    ::Corvane::Saves::MinesSave& minesSave;
    // The one dependency that is a pointer: it may be null, and nothing here checks it, so users
    // have to.
    const ::Corvane::Structures::Smithing::Data::ForgeUpgradesConfig* forgeUpgradesConfig;

    CorvaneQuestContext(IGameEvents& events, ::Corvane::Economy::CurrencyModel& currencies,
                        ::Corvane::Economy::WeaponBlueprintsModel& blueprints, ::Corvane::Saves::WeaponsSave& weapons,
                        ::Corvane::Saves::ShipsSave& ships, ::Corvane::Saves::TutorialSave& tutorials,
                        ::Corvane::Saves::ForgeUpgradesSave& forgeUpgrades, ::Corvane::Saves::MinesSave& mines,
                        const ::Corvane::Structures::Smithing::Data::ForgeUpgradesConfig* forgeConfig)
        : gameEvents(events),
          currencyModel(currencies),
          blueprintsModel(blueprints),
          weaponsSave(weapons),
          shipsSave(ships),
          tutorialSave(tutorials),
          forgeUpgradesSave(forgeUpgrades),
          minesSave(mines),
          forgeUpgradesConfig(forgeConfig) {}

    /// Null for any other context.
    static CorvaneQuestContext* Of(Core::QuestContext& context) { return dynamic_cast<CorvaneQuestContext*>(&context); }

    // Empty until QuestlinesCoordinator::Initialize has run.
    Engine::Ref<Core::QuestlinesCoordinator> Coordinator() const override { return _coordinator; }
    // The coordinator finds this by casting its QuestContext to IQuestlineCoordinatorProvider, so
    // without that second base it would silently never be registered.
    void SetCoordinator(Engine::Ref<Core::QuestlinesCoordinator> coordinator) override { _coordinator = coordinator; }

private:
    Engine::Ref<Core::QuestlinesCoordinator> _coordinator;
};

} // namespace Questlines::Corvane
