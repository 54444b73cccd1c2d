// A mesh with a diagonal band of light that crosses its texture as _ShinePos goes from 0 to 1.

uniform float _ShinePos = 0.0;
uniform float _ShineIntensity = 1.0;
uniform float _ShineWidth = 0.2;
uniform vec4 _ShineColor = vec4(1.0, 1.0, 1.0, 0.55);
uniform vec4 _Color = vec4(1.0);

VARYING(0) vec2 uv;
VARYING(1) vec4 tint;

#ifdef VERTEX
void main()
{
    uv = uv0;
    tint = color * _Color * vec4(1.0, 1.0, 1.0, qt_Opacity);
    gl_Position = qt_Matrix * position;
}
#else
void main()
{
    vec4 lit = texture(_MainTex, fromTop(uv)) * premultiply(tint);
    float along = dot(fromTop(uv), vec2(0.7, 0.3));
    float band = shineBand(along, mix(-0.5 * _ShineWidth, 1.0 + _ShineWidth, _ShinePos), _ShineWidth);
    fragColor = vec4(mix(lit.rgb, _ShineColor.rgb * lit.a, band * _ShineIntensity * _ShineColor.a), lit.a);
}
#endif
