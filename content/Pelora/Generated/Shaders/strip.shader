// The texture, unlit, across the front of a box one unit wide and high.
#pragma pass Forward
#pragma value _MainTex_ST 1 1 0 0

between vec2 uv;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    uv = (aPosition.xy + 0.5) * _MainTex_ST.xy + _MainTex_ST.zw;
}
#else
void main() {
    result = texture(_MainTex, uv);
}
#endif
