// Speed streaks: dashes that run down each sliver towards the camera as _SpeedY grows, as strong as
// the throttle is above cruise (_SpeedA).
#pragma queue 3050
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 0.35
#pragma global _SpeedY float
#pragma global _SpeedA float
uniform vec4 _Color;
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
    float p = fract(vUV.y + _SpeedY);
    float dash = smoothstep(0.0, 0.1, p) * (1.0 - smoothstep(0.25, 0.4, p));
    fragColor = vec4(_Color.rgb, _Color.a * dash * clamp(_SpeedA, 0.0, 1.0));
}
