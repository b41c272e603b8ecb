/*
 * Builds fire emitters that loop but do not start by themselves. One helper puts an emitter on a
 * new instance of the marker, with defaults that the flames partly replace. Flames and smoke then
 * set their own speed, size and colour, and the version for a whole ship scales them by its half
 * beam.
 */
#include "Content/Ships/ShipFires.h"

#include "Content/Ships/ShipTemplate.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float FullRate = 22.0f;

ParticleSystem& AddEmitter(GameObject& parent, const ModelNode& marker, float size) {
    auto& emitter = marker.Instantiate(parent).AddComponent<ParticleSystem>();
    emitter.loops = true;
    emitter.playsOnEnable = false;
    emitter.rateOverTime = FullRate;
    emitter.sprite = Sprite("Effects/Puff");
    emitter.radius = size * 0.4f;
    emitter.coneAngle = 10.0f;
    emitter.startRotation = {-40.0f, 40.0f};
    return emitter;
}

} // namespace

ParticleSystem& AddFlames(GameObject& parent, const ModelNode& marker, float size) {
    ParticleSystem& flames = AddEmitter(parent, marker, size);
    flames.space = ParticleSystem::Space::Local;
    flames.sortingOrder = 1;
    flames.sprite = Sprite("Effects/Flame");
    flames.aspect = 1.5f;
    flames.startRotation = {-14.0f, 14.0f};
    flames.startLifetime = {0.55f, 0.85f};
    // Speed and size follow the given size but lifetime does not, so flames keep their
    // proportions: at size 2 they start at 4.8 to 8.4.
    flames.startSpeed = FloatRange(2.4f, 4.2f) * size;
    flames.startSize = FloatRange(0.9f, 1.4f) * size;
    flames.sizeOverLifetime = Curve::Linear({{0.0f, 0.5f}, {0.25f, 1.0f}, {1.0f, 0.15f}});
    flames.colorOverLifetime = {{0.0f, Color::Hex(0xFFE860)},
                                {0.3f, Color::Hex(0xFFA51E)},
                                {0.7f, Color::Hex(0xFF5A1E)},
                                {1.0f, Color::Hex(0xB3261A, 0.6f)}};
    return flames;
}

ParticleSystem& AddFireSmoke(GameObject& parent, const ModelNode& marker, float size) {
    ParticleSystem& smoke = AddEmitter(parent, marker, size);
    smoke.startLifetime = {1.2f, 1.8f};
    smoke.startSpeed = FloatRange(2.2f, 3.0f) * size;
    smoke.startSize = FloatRange(1.2f, 1.8f) * size;
    smoke.sizeOverLifetime = Curve::Linear({{0.0f, 0.4f}, {1.0f, 1.6f}});
    // Alpha starts and ends at 0, so puffs fade in and out instead of popping while they grow
    // fourfold.
    smoke.colorOverLifetime = {
        {0.0f, Color::Hex(0x2E2628, 0.0f)}, {0.25f, Color::Hex(0x3A3438, 0.55f)}, {1.0f, Color::Hex(0x6E6A72, 0.0f)}};
    return smoke;
}

std::vector<Ref<ParticleSystem>> AddShipFires(GameObject& parent, const ModelNode& model, const ShipPlan& plan) {
    // Fire_0 is instantiated again for the smoke, so each emitter has an object of its own.
    ParticleSystem& deck = AddFlames(parent, model.Require("Fire_0"), plan.halfBeam);
    deck.shape = ParticleSystem::Shape::Box;
    // Half the full beam by half the length: a ship 20 long with a half beam of 3 gets a box of 3
    // by 10.
    deck.boxSize = {plan.halfBeam, 0.0f, plan.length * 0.5f};
    return {deck, AddFlames(parent, model.Require("Fire_1"), plan.halfBeam * 0.7f),
            AddFlames(parent, model.Require("Fire_2"), plan.halfBeam * 0.8f),
            AddFireSmoke(parent, model.Require("Fire_0"), plan.halfBeam)};
}

} // namespace Content
