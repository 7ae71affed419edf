// HudGauge: the hit-point bar. "_progress" is the damage fraction: the bar is filled in _Color from
// the left up to 1 - _progress, the rest shows _EmptyColor.
#pragma queue 3000
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _EmptyColor 0 0 0 0.5
#pragma property _progress 0
uniform vec4 _Color;
uniform vec4 _EmptyColor;
uniform float _progress;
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
    float left = 1.0 - clamp(_progress, 0.0, 1.0);
    fragColor = vUV.x <= left ? _Color : _EmptyColor;
}
