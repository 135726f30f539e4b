// For a plain, rounded stand-in of a thing: it is seen only as its shadow, laid flat on the ground
// along the light, and fading toward its sides.
#pragma pass PeloraPlanarShadow blend
#pragma value _PeloraPlanarShadow 1 0 0 0
#pragma value _PeloraPlanarLightDirection 0 0 0 0
#pragma value _Color 0 0 0 0.3
#pragma value _Ground 0 0 0 0

between float facing;
flat between vec4 shade;

#ifdef VERTEX
void main() {
    vec3 light = _PeloraPlanarLightDirection.y > 0.0 ? _PeloraPlanarLightDirection.xyz : ToLight;
    vec3 position = WorldPosition();
    gl_Position = ToClip(position - light * (position.y - _Ground.x) / light.y);
    facing = aNormal.y;
    shade = vec4(_Color.rgb, 1) * _Color.a * _PeloraPlanarShadow.x;
}
#else
void main() {
    result = shade * smoothstep(0.1, 0.95, facing);
}
#endif
