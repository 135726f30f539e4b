// Glossy plastic under soft light. What faces the light has exactly its own colour.
#pragma pass Forward
#pragma value _Color 1 1 1 1
#pragma value _MainTex_ST 1 1 0 0
#pragma value _Gloss 1 1 1 1

between vec3 normal;
between vec3 surface;
flat between float gloss;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    normal = WorldNormal();
    vec3 color = SurfaceColor(_Color, _MainTex_ST);
    // Part of the light comes from the camera, so that the fronts of things stay bright.
    float light = smoothstep(-0.4, 0.85, dot(normal, ToLight * 0.55 + ToCamera * 0.6));
    surface = mix(color * (color * 0.4 + 0.33), color, light);
    gloss = _Gloss.x * aGloss;
}
#else
void main() {
    vec3 n = normalize(normal);
    float spot = smoothstep(0.95, 0.985, dot(n, normalize(ToLight + ToCamera)));
    // Upright walls never mirror the sun; they catch a streak of sky.
    float streak = smoothstep(0.13, 0.04, abs(n.x + 0.66)) * smoothstep(0.1, -0.3, n.z);
    result = vec4(mix(surface, vec3(1), max(spot * 0.5, streak * 0.36) * gloss), 1);
}
#endif
