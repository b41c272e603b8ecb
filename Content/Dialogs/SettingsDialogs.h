#pragma once

#include "Content/Kit/Controls.h"

namespace Content {

/// Adds the settings to a canvas, with the choice of language and the dialogs about the account.
void AddSettingsDialogs(Kit::Parent canvas);

/// A button that opens them.
Kit::Piece<Engine::Button> AddSettingsButton(Kit::Parent parent);

} // namespace Content
