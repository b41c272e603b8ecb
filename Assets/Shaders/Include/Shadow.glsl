// The sun's shadows. Pass ShadowCoord from the vertex stage; SunShadow answers 1 in the light, and less in shadow.
uniform sampler2DShadow _ShadowMap;

// Lifted off the surface, which would otherwise shade itself in stripes.
vec3 ShadowCoord(vec3 worldPosition, vec3 normal) {
    vec3 sunwardNormal = dot(normal, _SunDirection) < 0.0 ? -normal : normal;
    return (_WorldToShadow * vec4(worldPosition + (sunwardNormal * 1.4 + _SunDirection) * _ShadowBias, 1.0)).xyz;
}

#ifndef VERTEX
// Shadows fade out towards the edge of the map.
float WeighShadow(vec3 coord, float light) {
    vec2 fromEdge = 0.5 - abs(coord.xy - 0.5);
    return 1.0 - (1.0 - light) * _ShadowStrength * saturate(min(fromEdge.x, fromEdge.y) * 40.0);
}

// One filtered look-up, for surfaces that fill the screen.
float SunShadow(vec3 coord) { return WeighShadow(coord, texture(_ShadowMap, coord)); }

float SoftSunShadow(vec3 coord) {
    vec3 along = vec3(0.7, 0.3, 0.0) * _ShadowTexel;
    vec3 across = vec3(-along.y, along.x, 0.0);
    float light = texture(_ShadowMap, coord + along) + texture(_ShadowMap, coord - along) +
                  texture(_ShadowMap, coord + across) + texture(_ShadowMap, coord - across);
    return WeighShadow(coord, light * 0.25);
}
#endif
