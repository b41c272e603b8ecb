#pragma once

namespace Content {

/// Tells physics which of the game's layers meet. Once per run, before the first scene.
void SetUpLayerMatrix();

} // namespace Content
