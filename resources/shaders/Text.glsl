// Text: glyph coverage from the font atlas times the vertex colour (rich-text colours) and _Color.
// CLIPPING keeps only the world-space rectangle _ClipMinX.._ClipMaxX, _ClipMinY.._ClipMaxY.
#pragma queue 3000
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _MainTex white
#pragma property _ClipMinX -100000
#pragma property _ClipMinY -100000
#pragma property _ClipMaxX 100000
#pragma property _ClipMaxY 100000
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _ClipMinX;
uniform float _ClipMinY;
uniform float _ClipMaxX;
uniform float _ClipMaxY;
#vertex
out vec2 vUV;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vUV = zel_UV;
    vColor = zel_Color;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
#ifdef CLIPPING
    if (vWorld.x < _ClipMinX || vWorld.x > _ClipMaxX || vWorld.y < _ClipMinY || vWorld.y > _ClipMaxY) discard;
#endif
    fragColor = vec4(vColor.rgb * _Color.rgb, texture(_MainTex, vUV).a * vColor.a * _Color.a);
}
