#pragma once

namespace Engine {
class GameObject;
}

namespace Corvane::Ads {
class HouseAdView;
}

namespace Content {

/// The game's own advertisement, over everything else.
Corvane::Ads::HouseAdView& BuildHouseAd(Engine::GameObject& object);

} // namespace Content
