#pragma once

namespace Drive {

/// The gallery's picture of the interface: a small HUD over whatever the scene shows, whose button "OpenDialog" opens
/// a dialog with every piece of the kit and a line in each of the nine languages.
void AddGalleryInterface();

} // namespace Drive
