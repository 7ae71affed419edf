// Terrain: the generated ground's materials. Vertex colours: red rock, green grass brightness,
// blue forest, alpha height blend (0 at -4 m, 1 at 16 m). Tree shadows come from "_Shadows" over the
// central 6 km, fog and the sun side of it from the weather. SHORE draws sand towards the water over
// a band set by "_beachSize" and the sea below the water line; WATER draws the sea in "_ColorWater",
// and with OPEN_SEA too the sea far from any land, without reading the heightmap.
// Both take the water line from the terrain's heightmap when the terrain hands it over ("_HeightMap",
// "_HeightMapUV", "_HeightScale"), so that coasts follow the ground's height at the heightmap's
// resolution rather than the edges of the mesh's triangles; else from the vertex heights.
#pragma queue 2000
#pragma lod 300
#pragma property _MainTex white
#pragma property _Color 1 1 1 1
#pragma property _RockColor 0.45 0.42 0.38 1
#pragma property _ForestColor 0.55 0.7 0.45 1
#pragma property _SandColor 0.8 0.74 0.58 1
#pragma property _WaterTex white
#pragma property _HeightMap black
#pragma property _HeightMapUV 0 0 0 0
#pragma property _HeightScale 0 0 0 0
#pragma global _Shadows sampler2D
#pragma global _ColorWater vec4
#pragma global _beachSize float
#include "include/WeatherFog"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _RockColor;
uniform vec4 _ForestColor;
uniform vec4 _SandColor;
uniform sampler2D _WaterTex;
uniform vec4 _WaterTex_ST;
uniform sampler2D _HeightMap;
uniform vec4 _HeightMap_TexelSize;
uniform vec4 _HeightMapUV;
uniform vec4 _HeightScale;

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
out vec4 vFog;
out vec2 vShadowUV;
out vec3 vLight;
out vec2 vUV;
out vec2 vWaterUV;
out vec2 vLocal;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(transpose(zel_WorldToObject)) * zel_Normal);
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vWaterUV = zel_UV * _WaterTex_ST.xy + _WaterTex_ST.zw;
    vLocal = zel_Vertex.xz;
    vColor = zel_Color;
#ifndef ZEL_PIXEL_SHADING
    vFog = WeatherFog(world.xyz);
#endif
#ifdef ZEL_VERTEX_SUN
    vLight = SunLight(vNormal);
#endif
    vShadowUV = (world.xz + 3000.0) / 6000.0;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec4 vFog;
in vec2 vShadowUV;
in vec3 vLight;
in vec2 vUV;
in vec2 vWaterUV;
in vec2 vLocal;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;

// The height blend (0 at -4 m, 1 at 16 m) at a point of the terrain: from the heightmap as the terrain
// reads it (without its whole-metre steps), or the vertices' own blend.
float HeightBlend(vec2 local, float vertexBlend) {
    if (_HeightMapUV.w <= 0.0) return vertexBlend;
    // Four taps three quarters of a texel apart round the heightmap's pixel corners off the coast.
    vec2 uv = local * _HeightMapUV.x + _HeightMapUV.yz;
    vec2 d = 0.75 * _HeightMap_TexelSize.xy;
    vec4 c = 0.25 * (texture(_HeightMap, uv + vec2(-d.x, -d.y)) + texture(_HeightMap, uv + vec2(d.x, -d.y)) +
                     texture(_HeightMap, uv + vec2(-d.x, d.y)) + texture(_HeightMap, uv + d));
    float h = min(c.r - 0.2, 0.0) * 150.0 + 20.0 + max(c.r - 0.2, 0.0) * _HeightScale.x + c.g * _HeightScale.y +
              c.b * _HeightScale.z;
    return clamp((h + 4.0) / 20.0, 0.0, 1.0);
}

// 1 on land, 0 in the sea, over a pixel at the water line (0.2 m).
float LandMask(float blend) {
    float edge = max(fwidth(blend), 1e-4);
    return smoothstep(0.21 - edge, 0.21 + edge, blend);
}

void main() {
#ifndef ZEL_VERTEX_SUN
    vec3 n = normalize(vNormal);
#endif
#if defined(WATER) && defined(OPEN_SEA)
    // No land under the triangle or near it in the heightmap (the terrain sorts them out).
    vec3 c = Sea(_MainTex, vUV * 4.0);
#elif defined(WATER)
    // Ground the heightmap holds above the water line, in a triangle whose corners are all below it.
    vec3 c = mix(Sea(_MainTex, vUV * 4.0), _SandColor.rgb, LandMask(HeightBlend(vLocal, vColor.a)));
#else
    vec3 tex = texture(_MainTex, vUV).rgb * _Color.rgb;
#ifdef SHORE
    // Sand nearest the water (up to 8 m above it on sea coasts, 2 m inland); the sea below the water line.
    float blend = HeightBlend(vLocal, vColor.a);
    float sand = 1.0 - smoothstep(0.2, 0.25 + 0.35 * clamp(_beachSize, 0.1, 1.5), blend);
    vec3 c = mix(Land(tex, vColor), _SandColor.rgb, sand);
    c = mix(Sea(_WaterTex, vWaterUV), c, LandMask(blend));
#else
    vec3 c = mix(_SandColor.rgb, Land(tex, vColor), smoothstep(0.2, 0.35, vColor.a));
#endif
#endif
#ifdef ZEL_VERTEX_SUN
    vec3 light = vLight;
#elif defined(ZEL_FALLBACK)
    vec3 light = SunLight(n);
#else
    vec3 light = zel_Lighting(vWorld, n);
#endif
#ifndef ZEL_FALLBACK
    if (all(greaterThanEqual(vShadowUV, vec2(0.0))) && all(lessThanEqual(vShadowUV, vec2(1.0))))
        light *= mix(vec3(1.0), texture(_Shadows, vShadowUV).rgb, 0.8);
#endif
#ifdef ZEL_PIXEL_SHADING
    fragColor = vec4(ApplyWeatherFog(c * light, WeatherFog(vWorld)), 1.0);
#else
    fragColor = vec4(ApplyWeatherFog(c * light, vFog), 1.0);
#endif
}
