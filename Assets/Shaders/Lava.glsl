// Molten rock in the volcanoes' summits: plates of cooling crust that drift apart over the glowing flow, with bright
// seams between them, a slow swell of heat under the crust, and a flicker along the seams. The vertex colour is the
// melt, yellow in the middle of a pool and orange towards its rim; the crust is drawn over it.
#include "Include/Fog.glsl"

instanced vec4 _Color = 1 1 1 1;

varying vec4 vColor;
varying vec2 vPlace; // World metres across the ground.
varying float vFog;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    vColor = aColor * _Color;
    vPlace = position.xz;
    // Light shines through a thin haze, as with the other glowing things.
    float fog = FogAmount(position);
    vFog = fog * fog * (3.0 - 2.0 * fog);
    gl_Position = WorldToClip(position);
}
#else
const float PlateSize = 6.0;   // Metres across a plate of crust, with the melt about it.
const float DriftSpeed = 0.08; // Metres per second that the crust creeps across the pool.
const vec3 CrustColor = vec3(0.24, 0.14, 0.14);
const vec3 WhiteHeat = vec3(1.0, 0.95, 0.62);

vec2 Hash2(vec2 cell) {
    vec2 p = vec2(dot(cell, vec2(127.1, 311.7)), dot(cell, vec2(269.5, 183.3)));
    return fract(sin(p) * 43758.5453);
}

float Noise(vec2 place) {
    vec2 cell = floor(place);
    vec2 t = place - cell;
    t = t * t * (3.0 - 2.0 * t);
    float a = Hash2(cell).x;
    float b = Hash2(cell + vec2(1.0, 0.0)).x;
    float c = Hash2(cell + vec2(0.0, 1.0)).x;
    float d = Hash2(cell + vec2(1.0, 1.0)).x;
    return mix(mix(a, b, t.x), mix(c, d, t.x), t.y);
}

// How far the point lies inside its plate, from the line where two plates meet, and the plate's own random value.
vec2 Plates(vec2 place) {
    vec2 cell = floor(place);
    vec2 inCell = place - cell;
    float nearest = 8.0;
    float second = 8.0;
    float own = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 offset = vec2(float(x), float(y));
            vec2 random = Hash2(cell + offset);
            // Each plate's centre wanders a little, so that the channels between them open and close.
            vec2 centre = offset + 0.5 + 0.35 * sin(_Time * 0.12 + random * 6.2831);
            float distance = dot(centre - inCell, centre - inCell);
            if (distance < nearest) {
                second = nearest;
                nearest = distance;
                own = random.x;
            } else if (distance < second) {
                second = distance;
            }
        }
    }
    return vec2(sqrt(second) - sqrt(nearest), own);
}

void main() {
    vec2 drift = vec2(0.0, _Time * DriftSpeed);
    // The melt runs in streaks of brighter and deeper heat, two scales of them moving at different speeds.
    float streaks = Noise(vPlace * 0.35 + drift * 0.9) * 0.65 + Noise(vPlace * 0.9 - drift * 1.7) * 0.35;
    float flicker = 0.92 + 0.08 * sin(_Time * 4.1 + streaks * 12.0);
    vec3 melt = mix(vColor.rgb * vec3(0.9, 0.55, 0.45), mix(vColor.rgb, WhiteHeat, 0.45), smoothstep(0.3, 0.8, streaks));
    melt *= flicker;
    // Some plates have cooled to a crust; the rest have melted back into the flow. The cooler the melt, the larger.
    vec2 plate = Plates((vPlace + drift) / PlateSize);
    float edge = mix(0.4, 0.26, smoothstep(0.35, 0.6, 1.0 - streaks));
    float crust = step(plate.y, 0.28) * smoothstep(edge, edge + 0.06, plate.x);
    float rim = step(plate.y, 0.28) * smoothstep(edge - 0.08, edge, plate.x) * (1.0 - crust);
    vec3 crustColor = mix(CrustColor, vColor.rgb * 0.45, 0.2 * (1.0 - smoothstep(0.0, 0.35, plate.x - edge)));
    vec3 color = mix(melt, crustColor, crust);
    color = mix(color, WhiteHeat, rim * 0.55);
    fragColor = vec4(ApplyFog(color, vFog), vColor.a);
}
#endif
