// PlanePaint: an aircraft's painted texture laid over the model from above (left half) and from below
// (right half), tiled along the airframe, lit like Lit. The models carry no texture coordinates.
#pragma queue 2000
#pragma lod 300
#pragma property _Color 1 1 1 1
#pragma property _ColorTex white
#pragma property _PaintScale 0.0625
uniform vec4 _Color;
uniform sampler2D _ColorTex;
uniform float _PaintScale;
#vertex
out vec2 vPaint;
out float vUnder;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(transpose(zel_WorldToObject)) * zel_Normal);
    vPaint = vec2(zel_Vertex.x, zel_Vertex.z) * _PaintScale + vec2(0.5, 0.5);
    vUnder = zel_Normal.y < -0.3 ? 1.0 : 0.0;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vPaint;
in float vUnder;
in vec3 vNormal;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    vec2 uv = vec2(fract(vPaint.x) * 0.5 + (vUnder > 0.5 ? 0.5 : 0.0), vPaint.y);
    // Gradients of the unwrapped coordinate, so the wrap leaves no seam of coarse mipmaps.
    vec2 scale = vec2(0.5, 1.0);
    vec4 albedo = textureGrad(_ColorTex, uv, dFdx(vPaint) * scale, dFdy(vPaint) * scale) * _Color;
#ifdef ZEL_FALLBACK
    vec3 light = zel_Ambient.rgb + zel_SunColor.rgb * max(dot(normalize(vNormal), zel_SunDir.xyz), 0.0);
#else
    vec3 light = zel_Lighting(vWorld, normalize(vNormal));
#endif
    vec3 c = albedo.rgb * light;
    c = zel_ApplyFog(c, length(vWorld - zel_CameraPos.xyz));
    fragColor = vec4(c, 1.0);
}
