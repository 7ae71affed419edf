// Terrain: the generated ground's three materials. Vertex colours: red rock, green grass brightness,
// blue forest, alpha height blend (0 at -4 m, 1 at 16 m). Tree shadows come from "_Shadows" over the
// central 6 km, fog and the sun side of it from the weather. SHORE draws sand towards the water over
// a band set by "_beachSize" and the sea below the water line, so that coasts follow the ground's height
// rather than the edges of its triangles; WATER draws the sea in "_ColorWater".
#pragma queue 2000
#pragma lod 300
#pragma property _MainTex white
#pragma property _Color 1 1 1 1
#pragma property _RockColor 0.45 0.42 0.38 1
#pragma property _ForestColor 0.55 0.7 0.45 1
#pragma property _SandColor 0.8 0.74 0.58 1
#pragma property _WaterTex white
#pragma global _Shadows sampler2D
#pragma global _ColorFog vec4
#pragma global _ColorFogSun vec4
#pragma global _ColorWater vec4
#pragma global _FogStart float
#pragma global _FogLength float
#pragma global _SunDir vec4
#pragma global _beachSize float
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _RockColor;
uniform vec4 _ForestColor;
uniform vec4 _SandColor;
uniform sampler2D _WaterTex;
uniform vec4 _WaterTex_ST;

// Fog from the weather's distances; none until a weather publishes a fog length.
vec3 TerrainFog(vec3 c, vec3 world) {
    if (_FogLength <= 0.0) return c;
    vec3 d = world - zel_CameraPos.xyz;
    float f = clamp((length(d) - _FogStart) / _FogLength, 0.0, 1.0);
    float sun = clamp(dot(normalize(d), -_SunDir.xyz) * 0.5 + 0.5, 0.0, 1.0);
    return mix(c, mix(_ColorFog.rgb, _ColorFogSun.rgb, sun * sun), f);
}

vec3 Sea(sampler2D tex, vec2 uv) {
    if (dot(_ColorWater.rgb, vec3(1.0)) <= 0.0) return vec3(0.2, 0.35, 0.45);
    return _ColorWater.rgb * texture(tex, uv).rgb;
}

// Grass brightness from the vertex green (0.4 to 1). Shore vertices carry 0.3: they take the shore's
// mean brightness, so the ground and shore triangles meet without a seam.
float GrassBrightness(float g) {
    return g < 0.4 ? mix(0.86, 0.73, clamp((g - 0.3) / 0.1, 0.0, 1.0)) : 0.55 + 0.45 * g;
}

vec3 Land(vec3 tex, vec4 col) {
    vec3 c = mix(tex * GrassBrightness(col.g), tex * _ForestColor.rgb, col.b);
    return mix(c, _RockColor.rgb, col.r);
}
#vertex
out vec2 vUV;
out vec2 vWaterUV;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(transpose(zel_WorldToObject)) * zel_Normal);
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vWaterUV = zel_UV * _WaterTex_ST.xy + _WaterTex_ST.zw;
    vColor = zel_Color;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in vec2 vWaterUV;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
#ifdef WATER
    vec3 c = Sea(_MainTex, vUV * 4.0);
#else
    vec3 tex = texture(_MainTex, vUV).rgb * _Color.rgb;
#ifdef SHORE
    // Sand nearest the water, over a wider band on sea coasts; below the water line (alpha 0.2 is 0 m,
    // 0.05 a metre) the sea, with an edge a pixel wide.
    float sand = 1.0 - smoothstep(0.2, 0.22 + 0.13 * max(_beachSize, 0.1), vColor.a);
    vec3 c = mix(Land(tex, vColor), _SandColor.rgb, sand);
    float edge = max(fwidth(vColor.a), 1e-4);
    c = mix(Sea(_WaterTex, vWaterUV), c, smoothstep(0.21 - edge, 0.21 + edge, vColor.a));
#else
    vec3 c = mix(_SandColor.rgb, Land(tex, vColor), smoothstep(0.2, 0.35, vColor.a));
#endif
#endif
#ifdef ZEL_FALLBACK
    vec3 light = zel_Ambient.rgb + zel_SunColor.rgb * max(dot(n, zel_SunDir.xyz), 0.0);
#else
    vec3 light = zel_Lighting(vWorld, n);
    vec2 suv = (vWorld.xz + 3000.0) / 6000.0;
    if (all(greaterThanEqual(suv, vec2(0.0))) && all(lessThanEqual(suv, vec2(1.0))))
        light *= mix(vec3(1.0), texture(_Shadows, suv).rgb, 0.8);
#endif
    fragColor = vec4(TerrainFog(c * light, vWorld), 1.0);
}
