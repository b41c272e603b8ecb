// What the sea and the foam on it have in common.

// How much of the water is hidden by this much froth, which closes over the lace from its lines inwards.
float FoamCover(float froth, float lace) {
    return saturate((froth + lace * 0.72 - 0.88) * 5.0) * saturate(froth * 2.4 - 0.2) * 0.85 + saturate(froth) * 0.1;
}

// White under a fair sun, so that the palette shows as it is authored. The shadow is SunShadow's answer.
vec3 WaterLight(float shadow) { return _SkyColor * vec3(0.72, 0.8, 0.86) + _SunColor * vec3(0.55, 0.46, 0.32) * shadow; }
