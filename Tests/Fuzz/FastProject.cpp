#include "Tests/Fuzz/FastProject.h"

namespace Tests::Fuzz {

FastProject::FastProject(const Folders& folders)
    : _game(_clock, {.platform = {.dataFolder = folders.data, .cloudFolder = folders.cloud}, .skipTutorial = true}) {
    _game.Install();
}

} // namespace Tests::Fuzz
