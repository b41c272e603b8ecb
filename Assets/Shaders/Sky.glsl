// The sky: a dome around the camera, bent from a sheet, that rises out of the fog at the horizon. It lies on the far
// plane, so it is drawn behind everything and whatever the camera's far clip. Everything on it is placed by bearing
// and elevation, in radians.
#include "Include/Fog.glsl"
#pragma queue 2450
#pragma cull None

uniform vec4 _LowColor;
uniform vec4 _HighColor;
uniform vec4 _GlowColor;
uniform vec4 _CloudColor;
uniform vec4 _CloudShadeColor;
uniform vec4 _PeakColor;
uniform vec2 _GlowPlace = 0.15 0.12;
uniform float _PeakHeight = 0.05;

varying vec2 vSky;

#ifdef VERTEX

const float Radius = 1100.0;

void main() {
    vSky = vec2((aUv.x - 0.5) * 6.2832, mix(-0.1, 1.57, aUv.y));
    vec3 direction = vec3(sin(vSky.x) * cos(vSky.y), sin(vSky.y), cos(vSky.x) * cos(vSky.y));
    gl_Position = WorldToClip(_CameraPosition + direction * Radius);
    // Just inside the far plane, so that the cleared depth still lets it through.
    gl_Position.z = gl_Position.w * 0.99999;
}

#else

float Ramp(float from, float to, float value) { return saturate((value - from) / (to - from)); }

vec2 Chance(float cell) { return fract(sin(cell * vec2(12.9898, 78.233)) * 437.585); }

// How far a point is outside a heap of five billows, about 0.8 wide, that stands on y = 0.
float Heap(vec2 point, vec2 chance) {
    float outside = length(point - vec2(-0.31, 0.03)) - 0.07;
    outside = min(outside, length(point - vec2(-0.18, 0.05)) - 0.09 - 0.04 * chance.x);
    outside = min(outside, length(point - vec2(-0.02, 0.09 + 0.04 * chance.y)) - 0.15);
    outside = min(outside, length(point - vec2(0.16, 0.06)) - 0.13 + 0.03 * chance.x);
    return min(outside, length(point - vec2(0.3, 0.02)) - 0.08);
}

// Paints a row of drifting clouds, one to each stretch of the given width.
vec3 Clouds(vec3 sky, float base, float width, float speed, float opacity, float pixel) {
    vec2 point = vec2(vSky.x + _Time * speed + base * 3.0, vSky.y - base) / width;
    if (point.y < -0.05 || point.y > 0.55) {
        return sky;
    }
    vec2 chance = Chance(floor(point.x) + base * 40.0);
    float size = 0.65 + 0.45 * chance.y;
    point = vec2((fract(point.x) - 0.5) * sign(chance.x - 0.5), point.y - 0.22 * chance.x) / size;
    float edge = 1.5 * pixel / (width * size);
    float cover = Ramp(edge, -edge, Heap(point, chance)) * Ramp(-0.02, 0.015, point.y);
    float underside = Ramp(0.01, -0.03, Heap(point + vec2(0.015, 0.075), chance)) * 0.55 + Ramp(0.09, 0.0, point.y) * 0.45;
    return mix(sky, mix(_CloudColor.rgb, _CloudShadeColor.rgb, underside), cover * opacity);
}

// The height of a far mountain range, in about -0.5..1.
float Range(float bearing) {
    vec3 teeth = abs(fract(bearing * vec3(2.3, 6.1, 17.0)) - 0.5) * 2.0;
    return dot(teeth, vec3(0.95, 0.45, 0.12)) - 0.45;
}

// How much of a pixel a gull covers, which flaps across the sky at this elevation.
float Gull(float elevation, float phase, float pixel) {
    const float Span = 0.0075;
    vec2 point = vSky - vec2(fract(_Time * 0.011 + phase) * 0.9 - 0.45, elevation + 0.008 * sin(_Time * 0.5 + phase * 40.0));
    float along = abs(point.x) / Span;
    float wing = along * (1.1 - 0.75 * along + 0.45 * sin(_Time * 5.0 + phase * 70.0)) * Span;
    return Ramp(pixel, -pixel, abs(point.y - wing) - Span * 0.16 * (1.0 - along)) * step(along, 1.0);
}

void main() {
    float pixel = fwidth(vSky.y);
    vec3 color = mix(_LowColor.rgb, _HighColor.rgb, 1.0 - exp(-max(vSky.y - 0.03, 0.0) * 4.5));
    float glow = Ramp(0.34, 0.0, distance(vSky, _GlowPlace));
    color = mix(color, _GlowColor.rgb, glow * glow * _GlowColor.a);

    // A low bank on the horizon, which is all of the sky that the sea's camera sees when it tilts up.
    color = Clouds(color, 0.008, 0.07, 0.0005, 0.7, pixel);
    color = Clouds(color, 0.035, 0.11, 0.0008, 0.6, pixel);
    color = Clouds(color, 0.085, 0.17, 0.0014, 0.85, pixel);
    color = Clouds(color, 0.16, 0.25, 0.0022, 0.95, pixel);
    color = Clouds(color, 0.28, 0.34, 0.0032, 0.95, pixel);
    color = Clouds(color, 0.46, 0.42, 0.004, 0.95, pixel);

    color = mix(color, _PeakColor.rgb, 0.5 * Ramp(pixel, -pixel, vSky.y - Range(vSky.x + 0.62) * _PeakHeight * 1.4));
    color = mix(color, _PeakColor.rgb, Ramp(pixel, -pixel, vSky.y - Range(vSky.x * 1.3 + 0.21) * _PeakHeight));
    color = mix(_FogColor.rgb, color, smoothstep(-0.012, 0.03, vSky.y));

    float gulls = Gull(0.13, 0.3, pixel) + Gull(0.15, 0.33, pixel) + Gull(0.21, 0.62, pixel) + Gull(0.1, 0.9, pixel);
    fragColor = vec4(mix(color, _PeakColor.rgb * 0.45, saturate(gulls)), 1.0);
}

#endif
