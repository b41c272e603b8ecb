#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::Services::Scene {
class LoadingCurtain;
}

namespace Content {

/// The game's name over a ship at sunset. It covers its parent and stops touches.
Kit::Piece<Engine::RectTransform> AddPoster(Kit::Parent parent);

Corvane::Services::Scene::LoadingCurtain& BuildLoadingCurtain(Engine::GameObject& object);

} // namespace Content
