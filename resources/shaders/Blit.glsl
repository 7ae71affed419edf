// Blit: copies _MainTex over the whole target (vertices are already in clip space).
#pragma lod 100
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma property _MainTex white
uniform sampler2D _MainTex;
#vertex
out vec2 vUV;
void main() {
    vUV = zel_UV;
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
#fragment
in vec2 vUV;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUV);
}
