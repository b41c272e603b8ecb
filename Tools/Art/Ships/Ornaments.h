#pragma once

#include "Tools/Art/Ships/HullForm.h"

namespace Art {

/// The bold feature that tells a family's ships apart from above, where paint alone would not.
Mesh BuildOrnament(const HullForm& form, const Livery& livery);

} // namespace Art
