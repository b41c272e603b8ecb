#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/RandomStream.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

#include <limits>
#include <optional>

namespace Engine {

/// A number that is drawn anew for each particle: `{0.5f, 1.5f}`, or just `2.0f`.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange(float value = 0.0f) : min(value), max(value) {}
    constexpr FloatRange(float least, float most) : min(least), max(most) {}
    constexpr FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
};

/// Smoke, spray, sparks and the like. Sizes, speeds and the shape grow with the object's world scale. Play, Stop, Clear
/// and IsAlive take in the systems on the active objects below it. Deactivating it stops and clears it. Its shader is
/// "Particle" unless replaced ("ParticleGlow" adds light). It has its own random numbers, and is the same drawn or not.
class ParticleSystem final : public Drawable {
public:
    enum class Space { Local, World };

    /// Where particles begin, and where they head.
    enum class Shape {
        Cone,       ///< From a level disc of `radius`, along +y, spreading by `coneAngle`.
        Sphere,     ///< From within `radius`, outwards.
        Hemisphere, ///< Its upper half.
        Circle,     ///< From the rim of a level circle of `radius`, outwards.
        Box,        ///< From within `boxSize`, along +y.
    };

    enum class Facing {
        Camera,
        Flat,      ///< Lying level, as foam does.
        Upright,   ///< Standing on its bottom edge, turned to the camera.
        Stretched, ///< With its top along its velocity, and longer by `stretch`.
    };

    enum class StopMode { StopEmitting, StopEmittingAndClear };

    struct Burst {
        float time = 0.0f; ///< Seconds into each cycle.
        int count = 1;
    };

    float duration = 1.0f; ///< Seconds of one cycle of emission.
    bool loops = false;
    bool playsOnEnable = true;
    bool usesUnscaledTime = false;
    Space space = Space::World;
    int maxParticles = 500;

    float rateOverTime = 0.0f;     ///< Particles a second.
    float rateOverDistance = 0.0f; ///< Particles for each world unit that the object moves.
    float rateMultiplier = 1.0f;   ///< Scales both rates, for fading an effect in and out.
    std::vector<Burst> bursts;

    Shape shape = Shape::Cone;
    float radius = 0.0f;
    float coneAngle = 25.0f; ///< Degrees from the axis.
    Vector3 boxSize = Vector3::One;
    Quaternion shapeRotation; ///< Euler(90, 0, 0) makes a cone point along +z.

    FloatRange startLifetime = 1.0f; ///< Seconds.
    FloatRange startSpeed = 0.0f;
    FloatRange startSize = 1.0f;     ///< Its width.
    FloatRange startRotation = 0.0f; ///< Degrees, clockwise.
    FloatRange spin = 0.0f;          ///< Degrees a second.
    Color startColor = Color::White;
    std::optional<Color> otherStartColor; ///< If set, each particle takes a colour between the two.

    float gravity = 0.0f;         ///< Downward acceleration, in units a second squared.
    float drag = 0.0f;            ///< The rate a second at which speed dies away.
    Vector3 velocityOverLifetime; ///< A steady drift on top, such as the wind's, taken at each particle's birth.
    Curve sizeOverLifetime = Curve::Constant(1.0f);
    Gradient colorOverLifetime;

    Sprite sprite; ///< Without one, particles are soft round dots.
    Facing facing = Facing::Camera;
    float aspect = 1.0f;  ///< Height over width.
    float stretch = 0.0f; ///< Seconds of its flight that a stretched particle is longer by.

    /// Off for a system that something else draws through AppendQuads, as the interface does.
    bool drawsInWorld = true;

    ParticleSystem() : Drawable("Particle") {}

    /// Begins a cycle, unless one is running. Live particles stay.
    void Play();
    void Stop(StopMode mode = StopMode::StopEmitting);
    void Clear();

    /// Whether any of the systems still emits or has particles.
    bool IsAlive() const;

    /// These speak of this system alone.
    bool IsPlaying() const { return _isEmitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    void Emit(int count);

    /// The container calls it as the scene is built, inactive objects and pools included, and again at each take
    /// from a pool: room is made then for as many particles as its rate and bursts keep alive, so that the first
    /// emission in play allocates nothing.
    void Construct() { MakeRoom(); }
    /// Room at once for this many particles, for a system whose rate its owner raises in play, as a shower grows.
    void MakeRoomFor(int particles);

    /// After a teleport, so that the jump does not count as distance travelled.
    void ForgetLastPosition() { _lastPosition.reset(); }

    /// Appends four corners for each particle, in world space, to be drawn with GetTexture.
    void AppendQuads(const Viewpoint& view, std::vector<BatchVertex>& corners) const;
    const Texture& GetTexture() const;

    void Submit(DrawList& list) override;

private:
    /// Only its birth is stored: where it is now follows from its age, and is worked out only for drawing.
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        Vector3 drift;
        Color color;
        double birth = 0.0;
        float lifetime = 0.0f;
        float scale = 1.0f;
        float size = 0.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };

    /// The systems that emit or have particles, which alone are advanced.
    struct Live;

    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void MarkLive();
    void Advance();
    void EmitAlongPath(float seconds);
    void EmitBursts(float from, float to);
    void Spawn(Vector3 emitterPosition, float age);
    void MakeRoom();
    std::pair<Vector3, Vector3> PickStartAndHeading();
    float Pick(FloatRange range) { return _random.Range(range.min, range.max); }
    std::pair<Vector3, Vector3> WorldPositionAndVelocity(const Particle& particle, float age) const;

    std::vector<Particle> _particles;
    RandomStream _random;
    std::optional<Vector3> _lastPosition;
    double _clock = 0.0;
    /// No particle dies before this moment of the clock, so until then none need be looked at.
    double _firstDeath = std::numeric_limits<double>::infinity();
    float _cycleTime = 0.0f;
    float _owed = 0.0f; ///< The fraction of a particle that the rates have not yet paid out.
    bool _isEmitting = false;
    bool _isLive = false; ///< Among the live ones.
    bool _isSeeded = false;
};

} // namespace Engine
