// What can befall both a hull and its sails: shot, fire, and waiting unsold in the shipyard.
instanced float _Damage = 0;  // The share of its health that the ship has lost.
instanced float _Burn = 0;    // 1 is charred, and smouldering in patches.
instanced float _ForSale = 0; // 1 shows the ship as a shipwright's drawing...
instanced float _BuyShip = 0; // ...which gives way to the real thing, from the keel up, as this rises to 1.

varying vec3 vPlace; // On the ship.
varying vec4 vWear;

#ifdef VERTEX
void PassWear(vec3 place) {
    vPlace = place;
    vWear = vec4(_Damage, _Burn, _ForSale, _BuyShip);
}
#else
// Rounded patches a couple of units across, in 0..1. Folded triangle waves cost less than noise or sines.
float Blotches(vec3 place) {
    vec3 wave = abs(fract(place * 0.21 + place.yzx * 0.13) - 0.5);
    wave = abs(fract(place.zxy * 0.37 + place.yzx * 0.11 + wave * 0.9) - 0.5) * 2.0;
    return dot(wave * wave * (3.0 - 2.0 * wave), vec3(1.0 / 3.0));
}

// Below 0 the surface is shot through; soot lies just above that.
float Soundness(float blotches) { return blotches + 0.14 - sqrt(max(vWear.x, 0.0)) * 0.4; }

vec3 ApplyWear(vec3 color, float blotches) {
    const vec3 Soot = vec3(0.1, 0.08, 0.07);
    color = mix(color, Soot, 0.7 * saturate(1.0 - Soundness(blotches) * 8.0));
    color = mix(color, Soot, saturate(vWear.y * (1.65 - blotches * 1.5)) * 0.9);
    float pulse = 0.5 + abs(fract(_Time * 0.8 + vPlace.z * 0.2) - 0.5);
    float ember = saturate((vWear.y * 0.42 - blotches) * 7.0);
    color += vec3(1.3, 0.5 * ember, 0.04) * ember * pulse;

    float drawn = (vPlace.y + blotches * 3.0 + 3.0 - vWear.w * vWear.w * 30.0) * vWear.z;
    vec3 drawing = mix(vec3(0.09, 0.2, 0.38), vec3(0.72, 0.88, 1.0), dot(color, vec3(0.35, 0.5, 0.15)));
    return drawn > 0.0 ? mix(vec3(1.0, 0.86, 0.4), drawing, saturate(drawn * 2.0 - 0.6)) : color;
}
#endif
