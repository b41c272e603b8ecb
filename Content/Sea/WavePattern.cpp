/*
 * Paints the tile from a fixed seed: wave trains are chosen, summed into slopes and height, and
 * then a net of cell borders is laid over them, bent by the slopes. It repeats without a seam
 * because the trains have whole crest counts and the knots are looked up modulo the grid. The
 * random draws run in one sequence, trains first and knots after, so adding or reordering draws
 * changes the picture.
 */
#include "Content/Sea/WavePattern.h"

#include "Engine/Core/RandomStream.h"

#include <algorithm>
#include <array>

using namespace Engine;

namespace Content {

namespace {

constexpr int Size = 256;
constexpr uint64_t Seed = 11;
constexpr int TrainCount = 36;
constexpr int NetCells = 11;

/// Whole numbers of crests across the pattern, so that it repeats without a seam.
struct WaveTrain {
    int crestsX = 0;
    int crestsY = 0;
    int phase = 0;
    float amplitude = 0.0f;
};

// C++ keeps the sign of a remainder, so the period is added before the second one: -1 in a period
// of 11 gives 10.
int Wrap(int value, int period) {
    return (value % period + period) % period;
}

std::vector<WaveTrain> ChooseTrains(RandomStream& random) {
    std::vector<WaveTrain> trains;
    for (int index = 0; index < TrainCount; ++index) {
        const float crests = 2.5f * std::pow(6.0f, static_cast<float>(index) / TrainCount);
        const float spread = 0.6f + crests * 0.04f; // Radians: short waves stray further from the wind.
        const float heading = random.Range(-spread, spread);
        trains.push_back({Math::RoundToInt(crests * std::cos(heading)), Math::RoundToInt(crests * std::sin(heading)),
                          random.Range(0, Size), std::pow(crests, -1.15f)});
    }
    return trains;
}

/// Slope along x, slope along y and height for each texel, each scaled to -1..1.
std::vector<Vector3> SumTrains(const std::vector<WaveTrain>& trains) {
    std::array<float, Size> sine{};
    for (int step = 0; step < Size; ++step) {
        sine[step] = std::sin(2.0f * Math::Pi * static_cast<float>(step) / Size);
    }
    std::vector<Vector3> swell(Size * Size);
    Vector3 peak;
    for (int texel = 0; texel < Size * Size; ++texel) {
        Vector3& sum = swell[texel];
        for (const WaveTrain& train : trains) {
            // A negative sum wraps modulo 2^32, a multiple of 256, so the remainder taken below
            // still lands on the right step: -1 gives 255.
            const auto phase =
                static_cast<unsigned>(train.crestsX * (texel % Size) + train.crestsY * (texel / Size) + train.phase);
            // A quarter turn ahead turns the sine into a cosine, the slope of the height below;
            // the constant factor left out here would cancel in the division by the peak.
            const float steepness = train.amplitude * sine[(phase + Size / 4) % Size];
            sum += {steepness * static_cast<float>(train.crestsX), steepness * static_cast<float>(train.crestsY),
                    train.amplitude * sine[phase % Size]};
        }
        peak = Vector3::Max(peak, Vector3::Max(sum, -sum));
    }
    for (Vector3& sum : swell) {
        sum = {sum.x / peak.x, sum.y / peak.y, sum.z / peak.z};
    }
    return swell;
}

/// 1 on the borders between the cells around scattered knots, falling to 0 inside them. The point is in cells.
float Net(const std::vector<Vector2>& knots, Vector2 point) {
    // The cast drops the fraction towards zero, so the shift by NetCells makes it a floor for
    // points bent just below 0: -0.2 becomes 10.8, then 10, then -1.
    const Vector2Int home{static_cast<int>(point.x + NetCells) - NetCells,
                          static_cast<int>(point.y + NetCells) - NetCells};
    float nearest = Math::Infinity;
    float second = Math::Infinity;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const Vector2 knot = knots[Wrap(y, NetCells) * NetCells + Wrap(x, NetCells)];
            const float distance =
                (Vector2{static_cast<float>(x), static_cast<float>(y)} + knot - point).SqrMagnitude();
            // Must run before nearest changes, so that a closer knot pushes the old nearest into
            // second: with 0.3 and 0.5, a distance of 0.2 leaves 0.2 and 0.3.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    return nearest / second;
}

} // namespace

Picture PaintWavePattern() {
    RandomStream random(Seed);
    const std::vector<Vector3> swell = SumTrains(ChooseTrains(random));
    std::vector<Vector2> knots(NetCells * NetCells);
    std::ranges::generate(knots, [&] { return Vector2{random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)}; });

    Picture pattern({Size, Size});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vector3 wave = swell[y * Size + x];
            const Vector2 cell = Vector2{static_cast<float>(x), static_cast<float>(y)} * NetCells / Size;
            const float net = Net(knots, cell + wave.XY() * 0.22f);
            pattern.At(x, y) = Color32::From({wave.x * 0.5f + 0.5f, wave.y * 0.5f + 0.5f, net, wave.z * 0.5f + 0.5f});
        }
    }
    return pattern;
}

} // namespace Content
