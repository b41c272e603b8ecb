/*
 * Binds the joystick and the progress drain controller as ready objects; both references must be
 * set beforehand.
 */
#include "Scripts/Installers/UIInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/UI/ProgressDrainController.h"

using namespace Engine;

void UIInstaller::InstallBindings(Container& container) {
    container.BindInstance(*joystick);
    container.BindInstance(*progressDrainController);
}
