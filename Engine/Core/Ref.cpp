/*
 * Builds the std::logic_error messages for Ref's failed checks, which keeps the formatting out of
 * the header's templates.
 */
#include "Engine/Core/Ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine::Detail {

void ThrowEmptyRef(TypeKey type, bool wasDestroyed) {
    // ShortName drops the namespaces, so the message names just the class.
    throw std::logic_error(fmt::format("Used a Ref<{}> {}", type->ShortName(),
                                       wasDestroyed ? "whose target is destroyed" : "that is not set"));
}

void ThrowNotAnObject(TypeKey type) {
    throw std::logic_error(fmt::format("This {} does not derive from Engine::Object", type->ShortName()));
}

} // namespace Engine::Detail
