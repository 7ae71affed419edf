// Lens flare: five quads on the line from the sun through the screen's centre. "_FlareDir" is the
// sunlight's direction on the camera's right and up axes and "_FlareMul" its strength; each quad's
// colour alpha sets how far along the line it sits (0 at the sun, 1 mirrored across the centre).
#pragma queue 4000
#pragma lod 300
#pragma blend additive
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma property _MainTex white
#pragma global _FlareDir vec4
#pragma global _FlareMul float
uniform sampler2D _MainTex;
#vertex
out vec2 vUV;
out vec3 vColor;
void main() {
    vUV = zel_UV;
    // The object sits a few metres out towards the sun; behind the camera there is no flare.
    vec4 centre = zel_MatrixV * vec4(zel_ObjectToWorld[3].xyz, 1.0);
    float front = centre.z < 0.0 ? 1.0 : 0.0;
    vec2 sun = -_FlareDir.xy * 1.6;
    vec2 at = sun * (1.0 - 2.0 * zel_Color.a);
    float aspect = zel_ScreenParams.x / max(zel_ScreenParams.y, 1.0);
    vec2 offset = zel_Vertex.xy * 0.25 * vec2(1.0 / aspect, 1.0);
#ifdef ZEL_FALLBACK
    vColor = zel_Color.rgb * _FlareMul * front * 0.5;
#else
    vColor = zel_Color.rgb * _FlareMul * front;
#endif
    gl_Position = vec4(at + offset, 0.0, 1.0);
}
#fragment
in vec2 vUV;
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(_MainTex, vUV).rgb * vColor, 1.0);
}
