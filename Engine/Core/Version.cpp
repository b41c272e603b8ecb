/*
 * Returns the text that a preprocessor macro supplies at compile time.
 */
#include "Engine/Core/Version.h"

namespace Engine {

std::string_view ProgramVersion() {
    return CORVANE_VERSION;
}

} // namespace Engine
