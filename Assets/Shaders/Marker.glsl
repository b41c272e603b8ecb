// A picture in the world that nothing hides: the pointers around the player's ship.
#include "Include/Unlit.glsl"
#pragma depth Off
#pragma queue 3900

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() { fragColor = UnlitColor(); }
#endif
