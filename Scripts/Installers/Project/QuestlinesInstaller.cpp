#include "Scripts/Installers/Project/QuestlinesInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"

using namespace Engine;

void QuestlinesInstaller::InstallBindings(Container& container) {
    container.Bind<Questlines::Corvane::GameEventsService>().As<Questlines::Corvane::IGameEvents>();
}
