// A tinted picture, clear of light and fog: markers, icons and lines.
#include "Include/Unlit.glsl"

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() { fragColor = UnlitColor(); }
#endif
