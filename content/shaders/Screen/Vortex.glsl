// Twists a picture of the whole screen by _Angle degrees at its middle. Only the fragment stage is used,
// behind Qt's own vertex stage, which is where the varying has its name from.

uniform float _Angle = 0.0;
uniform float _Aspect = 1.0;

VARYING(0) vec2 qt_TexCoord0;

#ifdef VERTEX
void main()
{
    qt_TexCoord0 = uv0;
    gl_Position = qt_Matrix * position;
}
#else
void main()
{
    vec2 shape = vec2(_Aspect, 1.0);
    vec2 offset = (qt_TexCoord0 - 0.5) * shape;
    float reach = max(1.0 - length(offset) / (0.5 * length(shape)), 0.0);
    float turn = radians(_Angle) * reach * reach;
    vec2 twisted = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset / shape + 0.5;
    // What would come from beyond an edge is mirrored back in.
    fragColor = texture(_MainTex, 1.0 - abs(1.0 - abs(twisted))) * qt_Opacity;
}
#endif
