// Bright, toy-like light: a warm sun over a cool sky, so that shade is blue rather than black.

vec3 AmbientLight(vec3 normal) { return mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5); }

// It wraps a little past the edge of the lit side, which keeps rounded shapes soft.
vec3 SunLight(vec3 normal) {
    float facing = saturate(dot(normal, _SunDirection) * 0.9 + 0.1);
    return _SunColor * vec3(0.54, 0.47, 0.36) * facing * (2.0 - facing);
}

// The normal is of unit length; the shadow is SunShadow's answer.
vec3 Shade(vec3 albedo, vec3 normal, float shadow) {
    return albedo * (AmbientLight(normal) + SunLight(normal) * shadow);
}
