/*
 * Gives the player the component that fires, with the weapons pool and the two aiming marks: a
 * line, and a circle with rings closing in on it. AddPlayerGuns builds no mark itself; it stores
 * each as a template, a name with a build function, from which the mark can be made later.
 */
#include "Content/Weapons/PlayerGuns.h"

#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Ship/Components/Aim/LineAim.h"
#include "Scripts/Ship/Components/Aim/MortarAim.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"

namespace Content {

using namespace Engine;
using Corvane::Ship::Components::LineAim;
using Corvane::Ship::Components::MortarAim;
using Corvane::Units::Player::Components::PlayerFireComponent;

namespace {

// Shared by the circle and the pulse, so that the rings keep fitting the circle when it is
// resized.
constexpr float CircleDiameter = 20.0f;
constexpr int UnderSmoke = -1;

LineAim& BuildLineAim(GameObject& object) {
    auto& line = object.AddComponent<LineRenderer>();
    line.SetMaterial(Material::Shared("AimLine"));
    line.sortingOrder = UnderSmoke;
    // Points are relative to the line's own object, so the line moves and turns with it.
    line.usesWorldSpace = false;
    line.facing = Ribbon::Facing::Up;
    // Widens steadily from 0.9 at the first point to 1.5 at the last, passing 1.2 halfway.
    line.widthAlongLength = Curve::Linear({{0.0f, 0.9f}, {1.0f, 1.5f}});
    return object.AddComponent<LineAim>();
}

/// Rings that close in on the landing point.
GameObject& BuildReadyPulse(GameObject& object) {
    object.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    auto& pulse = object.AddComponent<ParticleSystem>();
    pulse.loops = true;
    // One ring at the start of each loop.
    pulse.bursts = {{0.0f, 1}};
    pulse.space = ParticleSystem::Space::Local;
    pulse.facing = ParticleSystem::Facing::Flat;
    pulse.sprite = Sprite("Effects/Ring");
    pulse.startSize = CircleDiameter;
    // With a diameter of 20 a ring shrinks from 19 to 4, and so starts just inside the circle's
    // edge. It is transparent at both ends of its life, which hides the jump when the next one
    // begins.
    pulse.sizeOverLifetime = Curve::Linear({{0.0f, 0.95f}, {1.0f, 0.2f}});
    pulse.colorOverLifetime = {{0.0f, Color::White.WithAlpha(0.0f)},
                               {0.3f, Color::White.WithAlpha(0.6f)},
                               {1.0f, Color::White.WithAlpha(0.0f)}};
    return object;
}

MortarAim& BuildMortarAim(GameObject& object) {
    GameObject& circle = object.CreateChild("Circle");
    auto& aim = object.AddComponent<MortarAim>();
    aim.circle = circle.AddComponent<SpriteRenderer>();
    aim.circle->SetMaterial(Material::Shared("AimCircle"));
    aim.circle->sortingOrder = UnderSmoke;
    aim.circle->facing = SpriteRenderer::Facing::Flat;
    aim.circle->size = Vector2::One * CircleDiameter;
    // A child of the circle, so the rings follow it; their own offset raises them 0.2 above it.
    aim.particle = BuildReadyPulse(circle.CreateChild("Ready"));
    return aim;
}

} // namespace

PlayerFireComponent& AddPlayerGuns(GameObject& player) {
    auto& guns = player.AddComponent<PlayerFireComponent>();
    guns.weaponsPool = &PerRun<WeaponCatalogue>().weaponsPool;
    guns.lineAimTemplate = {"LineAim", BuildLineAim};
    guns.mortarAimTemplate = {"MortarAim", BuildMortarAim};
    return guns;
}

} // namespace Content
