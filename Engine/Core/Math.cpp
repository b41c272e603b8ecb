/*
 * Implements the larger scalar helpers: safe conversion to int, wrapping, angles, damped motion
 * and noise. The angle functions reduce a turn to its shortest form with DeltaAngle, which rests
 * on Repeat, and then work as on plain numbers.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Math {
namespace {

/// The slope at a lattice point, dotted with the offset from that point.
float LatticeSlope(int x, int y, float offsetX, float offsetY) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 13)) * 0x297A2D39u;
    // The top 16 bits pick one of 65536 directions around the circle; 16384 gives a quarter turn.
    const float angle = static_cast<float>(hash >> 16) * (2.0f * Pi / 65536.0f);
    return std::cos(angle) * offsetX + std::sin(angle) * offsetY;
}

} // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the int range is undefined, hence the clamp: 1e12 gives 2147483647.
    // Not-a-number would pass through Clamp, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    constexpr float smallestTolerance = 8.0f * std::numeric_limits<float>::denorm_min();
    // The tiny floor lets 0 equal 0, which the strict comparison would otherwise deny.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallestTolerance);
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta moves away from the target.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is -30 + 360 = 330. The clamp catches rounding at the ends, so length
    // itself can be returned.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, the value 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    // From 10 to 350 the turn wraps to 340 and becomes -20; an exact half turn stays +180.
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2.0f / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // Limits the speed by pulling the goal closer: at maxSpeed 10 and smoothTime 0.5 the spring
    // never sees more than 5 units of offset.
    const float offset = Clamp(current - target, -reach, reach);

    // The exact solution of the spring over one step.
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // Both factors share a sign only when next lies beyond the target, as with current 0, target
    // 10 and next 11.
    const bool overshoots = (target - current) * (next - target) > 0.0f;
    if (overshoots) {
        velocity = 0.0f;
        return target;
    }
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Moves the target to the nearest equivalent angle: from 350 towards 10 it aims at 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float Noise(float x, float y) {
    const int cellX = FloorToInt(x);
    const int cellY = FloorToInt(y);
    const float u = x - static_cast<float>(cellX);
    const float v = y - static_cast<float>(cellY);
    // Each corner's slope is taken with the offset from that corner, so at whole coordinates the
    // noise is 0.5.
    const float low = SmoothStep(LatticeSlope(cellX, cellY, u, v), LatticeSlope(cellX + 1, cellY, u - 1, v), u);
    const float high =
        SmoothStep(LatticeSlope(cellX, cellY + 1, u, v - 1), LatticeSlope(cellX + 1, cellY + 1, u - 1, v - 1), u);
    return 0.5f + 0.7071f * SmoothStep(low, high, v);
}

} // namespace Engine::Math
