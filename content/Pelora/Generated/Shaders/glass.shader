// Ice: clear where it faces the eye, frosty at its edges, with glints across it.
#pragma pass PeloraGlassBackFaces blend backfaces
#pragma pass Forward blend
#pragma value _Color 1 1 1 0.4

between vec3 normal;
between float diagonal;
flat between vec4 tint;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    normal = WorldNormal();
    diagonal = aPosition.x - aPosition.y * 0.7 - aPosition.z * 0.6;
    tint = _Color;
}
#elif defined(PASS_PeloraGlassBackFaces)
void main() {
    result = vec4(tint.rgb * tint.rgb, 1) * (0.7 - 0.15 * normal.y);
}
#else
void main() {
    vec3 n = abs(normalize(normal));
    float frost = smoothstep(0.99, 0.8, max(n.x, max(n.y, n.z)));
    float glint = smoothstep(0.13, 0.11, abs(diagonal + 1.3)) + smoothstep(0.05, 0.03, abs(diagonal + 1.03));
    float white = max(frost * 0.6, glint * 0.45) + n.y * 0.05;
    result = mix(vec4(tint.rgb, 1) * tint.a, vec4(1), white);
}
#endif
