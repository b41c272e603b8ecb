// Flashes, flames and sparks, which add their light to the picture and show over smoke.
#include "Include/Unlit.glsl"
#pragma blend Additive
#pragma queue 3100

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() { fragColor = UnlitColor(); }
#endif
