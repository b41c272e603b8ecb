#pragma once

#include "Engine/Core/Json.h"

namespace Drive {

class Driver;

/// What the `state` command answers. To add a field, add a line to the table in the source; its function may live in a
/// file of its own, and answers null where the field does not apply.
Engine::Json StateReport(Driver& driver);

} // namespace Drive
