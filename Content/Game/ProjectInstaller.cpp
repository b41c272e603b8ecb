#include "Content/Game/ProjectInstaller.h"

namespace Content {

using namespace Engine;

void InstallProject([[maybe_unused]] Container& project) {}

} // namespace Content
