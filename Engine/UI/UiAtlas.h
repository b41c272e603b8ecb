#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/TextureRegion.h"

#include <map>
#include <vector>

namespace Engine {

/// Gathers the interface's pictures and letters on a few large pages, as they are first drawn, so that they share
/// draw calls. Internal to the engine.
class UiAtlas {
public:
    TextureRegion Add(const Picture& picture);

    /// A named sprite, made for the size it is shown at: `scale` is screen pixels per pixel of the sprite.
    TextureRegion Find(const Sprite& sprite, float scale);
    TextureRegion White();

private:
    /// Answers the corner of a free place on the last page.
    Vector2Int Reserve(Vector2Int size);

    std::vector<TexturePtr> _pages;
    Vector2Int _cursor;
    int _shelfHeight = 0;
    std::map<std::pair<const Texture*, int>, TextureRegion> _sprites; ///< By own texture and level of detail.
    TextureRegion _white;
};

} // namespace Engine
