// Blit: copies _MainTex over the whole target (vertices are already in clip space).
#pragma lod 100
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma property _MainTex white
uniform sampler2D _MainTex;
#include "include/UVVertex"
#fragment
in vec2 vUV;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUV);
}
