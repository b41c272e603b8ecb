// The sea, painted on a level sheet from one repeating pattern (Content/Sea/WavePattern.h), read at five sizes that
// share no factor, each bent by the one before, from the shore map (Content/Sea/ShoreMap.h), and from the wave
// camera's picture of the wakes and splashes about the view (WaveMark.glsl).
#include "Include/Fog.glsl"
#include "Include/Shadow.glsl"
#include "Include/Water.glsl"
// Before the ships and what floats: a driver that draws on the processor fills the sea, its costliest pixels, while
// they are being placed, instead of keeping the frame waiting for it at the end.
#pragma queue 1900
// Most weather is dry, and a driver that draws on the processor pays for the rings' branch all the same.
#pragma specialize _Raindrops

uniform sampler2D _Waves;
uniform sampler2D _Shore;
uniform float _ShoreScale = 0;
uniform sampler2D _WavesCamTex;
uniform float _WavesCamScale = 0; // 0 while no wave camera looks at this water.
uniform vec4 _WavesCamOffset;
uniform vec4 _Wind = 1 0 0.5 0;
uniform float _Raindrops = 0;
uniform float _Roughness = 0.3;
uniform float _Glint = 1;
uniform vec4 _DeepColor;
uniform vec4 _OpenColor;
uniform vec4 _ShallowColor;
uniform vec4 _BedColor;
uniform vec4 _SheenColor;
uniform vec4 _FoamColor;

varying vec4 vPlaceAndLace; // The point of the sea's plane, and where each layer reads the pattern.
varying vec4 vBroadAndSwell;
varying vec4 vChopAndRipple;
varying vec3 vShadowCoord;

#ifdef VERTEX
mat2 Turn(vec2 heading) { return mat2(heading.x, -heading.y, heading.y, heading.x); }

void main() {
    vec3 position = ObjectToWorld(aPosition);
    vec2 heading = dot(_Wind.xy, _Wind.xy) > 0.0 ? normalize(_Wind.xy) : vec2(1.0, 0.0);
    vec2 downwind = Turn(heading) * position.xz;
    float run = _Wind.w * 0.3 + _Time * 0.7; // How far the swell has travelled.

    vPlaceAndLace = vec4(position.xz, position.xz / 6.0);
    vBroadAndSwell.xy = Turn(vec2(0.6, -0.8)) * position.xz / 330.0 + fract(_Time * 0.002);
    vBroadAndSwell.zw = downwind / 83.0 - fract(vec2(run, 0.0) / 83.0);
    vChopAndRipple.xy = Turn(vec2(0.87, -0.5)) * downwind / 34.0 - fract(vec2(run * 0.5, _Time * 0.5) / 34.0);
    vChopAndRipple.zw = Turn(vec2(0.8, 0.6)) * downwind / 18.0 - fract(vec2(run * 0.25, _Time * -0.3) / 18.0);
    vShadowCoord = ShadowCoord(position, vec3(0.0, 1.0, 0.0));
    gl_Position = WorldToClip(position);
}
#else
const float SurfReach = 8.0;
const float SurfInset = 2.0;
const float Horizon = 950.0;

// A straight ramp from 0 to 1, which costs less than smoothstep.
float Ramp(float from, float to, float value) { return saturate((value - from) / (to - from)); }

// How much froth the shore makes: a line that laps at the land, and breakers that roll in towards it.
float Surf(float offshore, float broad, float swell, float chop) {
    float beat = _Time * 0.16 + broad * 2.5;
    float roll = fract(beat + offshore * 0.2 + swell * 0.35);
    float spent = 1.0 - roll;
    float breaker = Ramp(0.0, 0.04, roll) * spent * spent * spent * Ramp(7.5, 2.5, offshore);
    float lap = abs(fract(beat) - 0.5) * 1.2 - 0.3;
    return max(1.25 - (offshore + (chop - 0.5) * 1.6 + lap) * 0.55, breaker * 1.05);
}

// The froth (x) and the stirring (y) that wakes and splashes left here, fading out towards the picture's edge.
vec2 WaveMarks(vec2 place) {
    if (_WavesCamScale <= 0.0) {
        return vec2(0.0);
    }
    vec2 uv = place * _WavesCamScale + _WavesCamOffset.xy + 0.5;
    vec2 inside = min(uv, 1.0 - uv);
    return texture(_WavesCamTex, uv).rg * Ramp(0.0, 0.1, min(inside.x, inside.y));
}

// A number from 0 to 1 that looks random in its seed, from a few multiplications rather than a sine.
float Hash(vec2 seed) {
    vec3 mixed = fract(seed.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

// The ring of the latest drop to fall in this square of a grid. Each square is struck at its own beat, each drop
// somewhere else in it and with its own reach, and about half the beats bring no drop, so that no rows show.
float RainRing(vec2 place, float seed) {
    vec2 cell = floor(place);
    float beat = Hash(cell + seed);
    float clock = _Time * (1.0 + 0.6 * beat) + beat * 11.0;
    float drop = floor(clock);
    float age = fract(clock);
    float fell = Hash(cell + vec2(drop * 1.37, seed));
    vec2 center = 0.27 + 0.46 * vec2(fell, Hash(cell.yx + vec2(seed, drop)));
    float reach = age * (0.14 + 0.12 * Hash(cell - drop));
    float ring = Ramp(0.04, 0.0, abs(length(place - cell - center) - reach)) * (1.0 - age);
    return ring * step(0.45, fell);
}

// Two grids of drops, one turned against the other, so that neither grid can be made out.
float RainRings(vec2 place) {
    mat2 turn = mat2(0.8, -0.6, 0.6, 0.8);
    return max(RainRing(place, 0.0), RainRing(turn * place * 1.37 + 0.5, 17.0));
}

void main() {
    vec2 place = vPlaceAndLace.xy;
    vec4 broad = texture(_Waves, vBroadAndSwell.xy);
    vec4 swell = texture(_Waves, vBroadAndSwell.zw + broad.xy * 0.12);
    vec4 chop = texture(_Waves, vChopAndRipple.xy + swell.xy * 0.035);
    vec4 ripple = texture(_Waves, vChopAndRipple.zw + chop.xy * 0.06);
    // A finer lace than the sea's for the froth of wakes, which would read as cobbles across so broad a band; its
    // slope, bent by the chop, also scatters the sun's glints.
    vec4 fine = texture(_Waves, vPlaceAndLace.zw + chop.xy * 0.02);
    float sparkle = fine.x;
    vec2 shore = texture(_Shore, place * _ShoreScale + 0.5).rg;
    vec2 marks = WaveMarks(place);

    vec3 toEye = _CameraPosition - vec3(place.x, 0.0, place.y);
    float range = length(toEye);
    float detail = Ramp(420.0, 110.0, range); // Fine lines would only flicker in the distance.
    float patches = broad.a - 0.5;
    float height = swell.a * 0.7 + chop.a * 0.3;
    vec2 slope = swell.xy + chop.xy - 1.0;
    // Stirred water loses its long crests to a short broken chop.
    float calm = 1.0 - marks.y * 0.7;
    float facing = (slope.x * 0.9 + slope.y * 0.3) * calm + (ripple.x - 0.5) * (0.45 + marks.y * 0.9);

    // The body of the water, by depth.
    float shallow = saturate(shore.g * (1.0 + (patches * 1.8 + (swell.a - 0.5) * 0.4) * (1.0 - shore.g)));
    vec3 color = mix(_DeepColor.rgb, _OpenColor.rgb, saturate(0.5 + patches * 1.1 + (height - 0.5) * 1.3));
    color = mix(color, _ShallowColor.rgb, smoothstep(0.0, 0.75, shallow));
    color = mix(color, _BedColor.rgb, smoothstep(0.6, 1.08, shallow) * 0.9);
    float lace = ripple.b;
    color += lace * lace * lace * Ramp(0.35, 0.85, shallow) * Ramp(0.3, 0.8, chop.a) * detail * 0.22 * _BedColor.rgb;

    // Crests: a sharp edge where the slope turns over, lit on its back and dark in front.
    float openness = 1.0 - 0.7 * shallow;
    float brow = chop.x + swell.x * 0.5 + ripple.a * 0.16 - 0.83;
    float ridge =
        Ramp(0.18, 0.0, abs(brow)) * Ramp(0.42, 0.72, chop.a * 0.65 + swell.a * 0.35) * openness * detail * calm;
    float back = Ramp(-0.01, 0.01, brow);
    color *= 1.0 + facing * 0.16 * openness - ridge * (1.0 - back) * 0.12;
    color = mix(color, _ShallowColor.rgb, ridge * back * 0.3);
    float grazing = 1.0 - toEye.y / range;
    float sheen = ridge * ridge * ridge * back * 0.26 + Ramp(0.3, 0.33, facing) * 0.06 * openness;
    sheen += grazing * grazing * grazing * 0.55;
    if (_Raindrops > 0.0) {
        sheen += RainRings(place * 0.3 + broad.xy) * _Raindrops * detail * 0.6;
    }
    color = mix(color, _SheenColor.rgb, sheen);

    float whitecap = Ramp(0.0, 0.16, height - 0.64 + _Roughness * 0.1) * Ramp(0.2, 0.0, brow) * back * (1.0 - shallow);
    float offshore = SurfReach - shore.r * (SurfReach + SurfInset);
    float froth = max(Surf(offshore, broad.a, swell.a, chop.a), whitecap * 0.9 * detail);
    color = mix(color, _FoamColor.rgb, FoamCover(froth, lace));
    if (marks.x + marks.y > 0.004) {
        float wake = marks.x * (0.45 + fine.a * 1.1) + marks.y * 0.3;
        color = mix(color, _ShallowColor.rgb, marks.y * 0.35 * openness); // Bubbles pale the water they are in.
        color = mix(color, _FoamColor.rgb, FoamCover(wake, fine.b * 0.85));
    }

    float light = SunShadow(vShadowCoord + vec3(slope * _ShadowTexel * 3.0, 0.0));
    color *= WaterLight(light);
    float glint = Ramp(1.1, 1.18, sparkle + min(facing, 0.5) * 0.75 + patches * 0.2);
    color = mix(color, _SunColor, glint * light * detail * _Glint * (0.85 - 0.85 * _Raindrops));

    float fog = max(saturate((range - _FogMinDistance) * _FogScale), Ramp(Horizon * 0.35, Horizon, range));
    fragColor = vec4(ApplyFog(color, fog), 1.0);
}
#endif
