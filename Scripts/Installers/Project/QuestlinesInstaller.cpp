/*
 * Registers the game events hub and the quest context, each also under a more general type that
 * quest code can ask for, then the forge config, the location reconciler and the coordinator. Only
 * the coordinator is non-lazy, so nothing else here is built merely because it was bound.
 */
#include "Scripts/Installers/Project/QuestlinesInstaller.h"

#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Questlines/Corvane/MapTransition/QuestlineLocationReconciler.h"
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"

using namespace Engine;

void QuestlinesInstaller::InstallBindings(Container& container) {
    container.Bind<Questlines::Corvane::GameEventsService>().As<Questlines::Corvane::IGameEvents>();
    container.BindInstance(*forgeUpgradesConfig);
    container.Bind<Questlines::Corvane::CorvaneQuestContext>().As<Questlines::Core::QuestContext>();
    container.Bind<Questlines::Corvane::MapTransition::QuestlineLocationReconciler>();
    container.BindTemplate(coordinator).NonLazy();
}
