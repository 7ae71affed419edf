// Heading tape: the tick texture _MaskTex scrolled by its offset (one texture width per turn), faded
// towards both ends of the gauge.
#pragma queue 3000
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _MaskTex white
uniform vec4 _Color;
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_ST;
#vertex
out vec2 vUV;
out vec2 vTape;
void main() {
    vUV = zel_UV;
    vTape = zel_UV * _MaskTex_ST.xy + _MaskTex_ST.zw;
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
#fragment
in vec2 vUV;
in vec2 vTape;
out vec4 fragColor;
void main() {
    float edge = smoothstep(0.0, 0.2, vUV.x) * (1.0 - smoothstep(0.8, 1.0, vUV.x));
    fragColor = vec4(_Color.rgb, _Color.a * texture(_MaskTex, vTape).a * edge);
}
