/*
 * Emits, ages and draws particles. Play and Stop reach the whole family of systems on and below an
 * object; Begin or Spawn then puts a system on the Live list, which advances it in the Effects
 * phase until it neither emits nor holds particles. A particle stores only its state at birth, and
 * its place is worked out from its age when Submit asks for quads, so advancing just moves the
 * clock, removes the dead and spawns new ones.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Render/Quad.h"
#include "Engine/Scene/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {

// Keeps the cycle above zero for the fmod in Advance when the duration is 0.
constexpr float ShortestCycle = 0.01f;

/// Units per second; room is made for an emitter by distance as if it went this fast, faster than any ship sails.
constexpr float FastestEmitterSpeed = 16.0f;

/// Further than anything that leaves a track goes within one frame: an emitter moved this far was placed there, and
/// drawing a line of particles all the way from where it was would lay a band across the sea.
constexpr float LongestStride = 50.0f;

/// Seconds by which the particles are looked at before the first of them is due to die: far more than the rounding of
/// that moment, so that none outlives its lifetime.
constexpr double DeathMargin = 1e-6;

Picture DrawSoftDot() {
    constexpr int Size = 64;
    Picture dot({Size, Size});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Maps pixels 0 to 63 onto 0 to 2, so that the centre of the dot lies at (1, 1).
            const Vector2 place = Vector2{static_cast<float>(x), static_cast<float>(y)} * (2.0f / (Size - 1));
            // The factor brings the value to 1 at about 0.23 from the centre, which leaves a solid
            // core; it reaches 0 at distance 1.
            const float alpha = Math::SmoothStep(0.0f, 1.0f, (1.0f - Vector2::Distance(place, Vector2::One)) * 1.3f);
            dot.At(x, y) = Color32::From(Color::White.WithAlpha(alpha));
        }
    }
    return dot;
}

/// What all systems share for drawing.
struct ParticleKit {
    TexturePtr softDot = Texture::Create(DrawSoftDot());
    // Scratch room that Submit clears and refills, so its capacity is used again by the next
    // system.
    std::vector<BatchVertex> corners;
};

/// Visits the systems on this object and the active ones below it, until the visitor answers true.
template <class Visitor>
bool AnyInFamily(const GameObject& object, Visitor visit) {
    for (size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (component.ConcreteType() == TypeKeyOf<ParticleSystem> && visit(static_cast<ParticleSystem&>(component))) {
            return true;
        }
    }
    // Only the children are tested for being active; the object that the visit starts from is not.
    return std::ranges::any_of(object.GetTransform().Children(), [&](const Transform* child) {
        return child->GetGameObject().IsActiveSelf() && AnyInFamily(child->GetGameObject(), visit);
    });
}

template <class Visitor>
void ForEachInFamily(const GameObject& object, Visitor visit) {
    AnyInFamily(object, [&](ParticleSystem& system) {
        visit(system);
        return false;
    });
}

} // namespace

/// In the order in which they came alive. Most of a battle's systems wait on their ships and in the pools with
/// nothing to do, and each one looked at costs a trip to memory; a system's frame depends on nothing but itself.
struct ParticleSystem::Live final : Object {
    std::vector<Ref<ParticleSystem>> systems; ///< Empty where one was disabled.

    Live() { Runtime::On(FramePhase::Effects).Add(this, &Live::Advance); }

    void Advance() {
        size_t kept = 0;
        for (size_t index = 0; index < systems.size(); ++index) {
            ParticleSystem* const system = systems[index].Get();
            if (system == nullptr) {
                continue;
            }
            system->Advance();
            if (system->_isEmitting || !system->_particles.empty()) {
                // Closes the gaps while keeping the order. The write position never passes the
                // read position, so no entry is lost.
                systems[kept++] = *system;
            } else {
                // Lets the next MarkLive enter the system again.
                system->_isLive = false;
            }
        }
        systems.resize(kept);
    }

    // Blanks the entry instead of erasing it, so the other positions hold even during Advance,
    // which drops the blank later. The system must be in the list, which _isLive vouches for in
    // OnDisable.
    void Remove(const ParticleSystem& system) {
        *std::ranges::find_if(systems, [&](const Ref<ParticleSystem>& live) { return live.Get() == &system; }) = {};
    }
};

void ParticleSystem::MarkLive() {
    if (!std::exchange(_isLive, true)) {
        PerRun<Live>().systems.emplace_back(*this);
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Seeded once only, so enabling the object again carries on with the random sequence instead
    // of repeating it.
    if (!std::exchange(_isSeeded, true)) {
        const GameObject& object = GetGameObject();
        size_t place = 0;
        while (&object.ComponentAt(place) != this) {
            ++place;
        }
        // Joins the object's id and the component's place on it, so two systems on one object
        // differ: id 5 and place 2 give 1282.
        _random = RandomStream(static_cast<uint64_t>(object.InstanceId()) << 8 | place);
    }
    if (playsOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _isEmitting = false;
    _particles.clear();
    if (std::exchange(_isLive, false)) {
        PerRun<Live>().Remove(*this);
    }
}

void ParticleSystem::Play() {
    ForEachInFamily(GetGameObject(), [](ParticleSystem& system) { system.Begin(); });
}

// Particles already in the air live out their time unless the mode asks for them to be cleared.
void ParticleSystem::Stop(StopMode mode) {
    ForEachInFamily(GetGameObject(), [](ParticleSystem& system) { system._isEmitting = false; });
    if (mode == StopMode::StopEmittingAndClear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    ForEachInFamily(GetGameObject(), [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    return AnyInFamily(GetGameObject(),
                       [](const ParticleSystem& system) { return system._isEmitting || !system._particles.empty(); });
}

void ParticleSystem::Emit(int count) {
    for (int made = 0; made < count && IsActiveAndEnabled(); ++made) {
        Spawn(GetTransform().Position(), 0.0f);
    }
}

void ParticleSystem::Begin() {
    // Playing a system that still emits changes nothing; its cycle is not restarted.
    if (!_isEmitting && IsActiveAndEnabled()) {
        _isEmitting = true;
        _cycleTime = 0.0f;
        _owed = 0.0f;
        ForgetLastPosition();
        MarkLive();
    }
}

void ParticleSystem::Advance() {
    if (!_isEmitting && _particles.empty()) {
        return;
    }
    const float seconds = usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    _clock += seconds;
    // Until the earliest death is due, no particle needs to be looked at. When it is, the same
    // pass that removes the dead finds the next earliest among the survivors.
    if (_clock >= _firstDeath - DeathMargin) {
        _firstDeath = std::numeric_limits<double>::infinity();
        std::erase_if(_particles, [this](const Particle& particle) {
            if (_clock - particle.birth >= particle.lifetime) {
                return true;
            }
            _firstDeath = std::min(_firstDeath, particle.birth + particle.lifetime);
            return false;
        });
    }
    if (!_isEmitting) {
        return;
    }

    const float cycle = std::max(duration, ShortestCycle);
    // A system that does not loop emits only for what is left of its cycle: at 0.95 of 1 second, a
    // frame of 0.1 emits for 0.05.
    EmitAlongPath(loops ? seconds : Math::Clamp(cycle - _cycleTime, 0.0f, seconds));
    EmitBursts(_cycleTime, _cycleTime + seconds);
    _cycleTime += seconds;
    // At the end of a cycle, a looping system carries the surplus over and fires the bursts that
    // fall within it. With 0.05 seconds over, a burst at 0 fires again in this same frame. Without
    // looping the window is empty and emission stops.
    if (_cycleTime >= cycle) {
        _isEmitting = loops;
        _cycleTime = std::fmod(_cycleTime, cycle);
        EmitBursts(0.0f, loops ? _cycleTime : 0.0f);
    }
}

void ParticleSystem::EmitAlongPath(float seconds) {
    const Vector3 position = GetTransform().Position();
    // Stores the new position and takes the old one in one step. When none is held, the emitter
    // counts as not having moved.
    Vector3 from = std::exchange(_lastPosition, position).value_or(position);
    if (Vector3::Distance(from, position) > LongestStride) {
        from = position;
    }
    const float due = (rateOverTime * seconds + rateOverDistance * Vector3::Distance(from, position)) * rateMultiplier;
    // Also stops NaN, and keeps the division by due below from dividing by zero.
    if (!(due > 0.0f)) {
        return;
    }

    // Each is born where and when its turn came within the frame, so a fast emitter leaves an even line.
    const int count = std::min(Math::FloorToInt(_owed + due), maxParticles);
    for (int index = 1; index <= count; ++index) {
        // The fraction of the frame at which this particle's turn came. With 0.5 owed and 2 due,
        // two are born at 0.25 and 0.75, and 0.5 stays owed. In a frame of 0.1 seconds the first
        // is already 0.075 old.
        const float moment = (static_cast<float>(index) - _owed) / due;
        Spawn(Vector3::Lerp(from, position, moment), seconds * Math::Clamp01(1.0f - moment));
    }
    // Only the fraction is carried on; whole particles cut off by maxParticles are dropped, not
    // made up later.
    _owed = std::fmod(_owed + due, 1.0f);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border of two frames fires
        // once.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Spawn(Vector3 emitterPosition, float age) {
    if (ParticleCount() >= maxParticles) {
        return;
    }
    const auto [start, heading] = PickStartAndHeading();
    // The initialisers run from top to bottom, so their order also fixes the order of the random
    // picks. Taking the age off the birth time puts a particle from the middle of the frame on its
    // path at the right point.
    Particle particle{.origin = shapeRotation * start,
                      .velocity = shapeRotation * heading * Pick(startSpeed),
                      .drift = velocityOverLifetime,
                      .color =
                          otherStartColor ? Color::Lerp(startColor, *otherStartColor, _random.Value()) : startColor,
                      .birth = _clock - age,
                      .lifetime = Pick(startLifetime),
                      .size = Pick(startSize),
                      .rotation = Pick(startRotation),
                      .spin = Pick(spin)};
    // In world space the particle takes the system's place, turn and scale now and is free of it
    // afterwards. Otherwise it stays in the system's own space and is carried along when drawn.
    if (space == Space::World) {
        const Transform& transform = GetTransform();
        particle.scale = std::abs(transform.WorldScale().x);
        particle.origin = emitterPosition + transform.TransformDirection(particle.origin * transform.WorldScale());
        particle.velocity = transform.TransformDirection(particle.velocity) * particle.scale;
    }
    if (_particles.size() == _particles.capacity()) {
        MakeRoom();
    }
    // Must cover each new particle, or Advance would skip the pass that removes it.
    _firstDeath = std::min(_firstDeath, particle.birth + particle.lifetime);
    _particles.push_back(particle);
    // Emit also works on a system that is not playing, whose particles would otherwise never age.
    MarkLive();
}

void ParticleSystem::MakeRoom() {
    // Room at once for as many as its rate and bursts keep alive, rather than growing a step at a time in play.
    const float perSecond = rateOverTime + rateOverDistance * FastestEmitterSpeed;
    // At 20 a second for up to 2 seconds with a burst of 10, this is 50. A multiplier below 1
    // counts as 1, since it may rise later.
    int expected = Math::CeilToInt(perSecond * std::max(rateMultiplier, 1.0f) * startLifetime.max);
    for (const Burst& burst : bursts) {
        expected += burst.count;
    }
    constexpr size_t fewest = 8;
    // A full list at least doubles, so that a low estimate does not lead to a new allocation for
    // each particle.
    const size_t wanted = _particles.size() < _particles.capacity()
                              ? static_cast<size_t>(expected)
                              : std::max(_particles.capacity() * 2, static_cast<size_t>(expected));
    _particles.reserve(std::min(static_cast<size_t>(std::max(maxParticles, 0)), std::max(wanted, fewest)));
}

void ParticleSystem::MakeRoomFor(int particles) {
    _particles.reserve(static_cast<size_t>(std::clamp(particles, 0, std::max(maxParticles, 0))));
}

std::pair<Vector3, Vector3> ParticleSystem::PickStartAndHeading() {
    switch (shape) {
    case Shape::Cone: {
        // One random spot gives both start and tilt: the middle goes straight up and the rim leans
        // by the whole angle. With a cone angle of 30, a spot halfway out leans by 15 degrees.
        const Vector2 spot = _random.InsideUnitCircle();
        const float tilt = coneAngle * Math::Deg2Rad * spot.Magnitude();
        return {Vector3::FromXZ(spot * radius), Vector3::FromXZ(spot.Normalized() * std::sin(tilt), std::cos(tilt))};
    }
    case Shape::Sphere:
    case Shape::Hemisphere: {
        Vector3 spot = _random.InsideUnitSphere();
        // Folds the lower half up, which keeps the spread even without picking again.
        spot.y = shape == Shape::Hemisphere ? std::abs(spot.y) : spot.y;
        return {spot * radius, spot.Normalized()};
    }
    case Shape::Circle: {
        const Vector3 heading = Vector3::FromYaw(Pick({0.0f, 360.0f}));
        return {heading * radius, heading};
    }
    case Shape::Box:
        break;
    }
    constexpr FloatRange Across{-0.5f, 0.5f};
    return {Vector3{Pick(Across), Pick(Across), Pick(Across)} * boxSize, Vector3::Up};
}

std::pair<Vector3, Vector3> ParticleSystem::WorldPositionAndVelocity(const Particle& particle, float age) const {
    // The exact path under gravity and a drag in proportion to speed.
    constexpr float LeastDrag = 0.01f;
    // With hardly any drag the formulas below would divide tiny differences by a tiny number, so
    // plain motion is used instead.
    const bool hasDrag = drag > LeastDrag;
    const float speedLeft = hasDrag ? std::exp(-drag * age) : 1.0f;
    // The seconds at full starting speed that would cover the same way. With a drag of 2 at age 1
    // it is about 0.43, and the factor for the fall is about 0.28 instead of 0.5.
    const float coasted = hasDrag ? (1.0f - speedLeft) / drag : age;
    const float fallen = hasDrag ? (age - coasted) / drag : 0.5f * age * age;

    const Vector3 pull = Vector3::Down * (gravity * particle.scale);
    // The drift is added apart from the velocity, so drag does not slow it.
    const Vector3 position = particle.origin + particle.velocity * coasted + pull * fallen + particle.drift * age;
    const Vector3 velocity = particle.velocity * speedLeft + pull * coasted + particle.drift;
    if (space == Space::World) {
        return {position, velocity};
    }
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(position), transform.TransformDirection(velocity * transform.WorldScale())};
}

void ParticleSystem::AppendQuads(const Viewpoint& view, std::vector<BatchVertex>& corners) const {
    // World particles took their scale at birth, while local ones follow the system's scale as it
    // is now.
    const float systemScale = space == Space::Local ? std::abs(GetTransform().WorldScale().x) : 1.0f;
    const Vector3 unturnedRight = facing == Facing::Flat ? Vector3::Right : view.right;
    const Vector3 unturnedUp = facing == Facing::Flat      ? Vector3::Forward
                               : facing == Facing::Upright ? Vector3::Up
                                                           : view.up;
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(_clock - particle.birth);
        const float life = Math::InverseLerp(0.0f, particle.lifetime, age);
        const auto [position, velocity] = WorldPositionAndVelocity(particle, age);
        const float halfWidth = 0.5f * particle.size * particle.scale * systemScale * sizeOverLifetime.Evaluate(life);
        float halfHeight = halfWidth * aspect;

        float angle = (particle.rotation + particle.spin * age) * Math::Deg2Rad;
        if (facing == Facing::Stretched) {
            const Vector2 seen{Vector3::Dot(velocity, view.right), Vector3::Dot(velocity, view.up)};
            // The arguments are x before y because the angle is measured from up towards right, as
            // the axes below use it. Movement straight to the right gives 90 degrees and turns the
            // top of the quad that way. Rotation and spin are not used here.
            angle = std::atan2(seen.x, seen.y);
            // Only the speed seen across the view counts: a stretch of 0.1 at speed 10 makes the
            // quad 1 unit longer, and one flying straight at the viewer is not stretched.
            halfHeight += 0.5f * stretch * seen.Magnitude();
        }
        const Vector3 toRight = (unturnedRight * std::cos(angle) - unturnedUp * std::sin(angle)) * halfWidth;
        const Vector3 toTop = (unturnedRight * std::sin(angle) + unturnedUp * std::cos(angle)) * halfHeight;
        // An upright quad is raised by half its height, so it stands on the particle's position
        // instead of being centred there.
        const auto quad = QuadCorners(facing == Facing::Upright ? position + toTop : position, toRight, toTop,
                                      particle.color * colorOverLifetime.Evaluate(life));
        corners.insert(corners.end(), quad.begin(), quad.end());
    }
}

const Texture& ParticleSystem::GetTexture() const {
    return sprite ? *sprite.GetTexture() : *PerRun<ParticleKit>().softDot;
}

void ParticleSystem::Submit(DrawList& list) {
    if (drawsInWorld && !_particles.empty()) {
        std::vector<BatchVertex>& corners = PerRun<ParticleKit>().corners;
        corners.clear();
        AppendQuads(list.View(), corners);
        list.AddQuads(Style(&GetTexture()), corners);
    }
}

} // namespace Engine
