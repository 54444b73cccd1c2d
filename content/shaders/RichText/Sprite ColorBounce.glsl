// A label's inline picture, hopping with the colour-tagged glyphs around it.

uniform float _TaggedColorAmount = 0.0;
uniform float _BounceHeight = 6.0;
uniform float _BounceSpeed = 3.0;

VARYING(0) vec2 uv;
VARYING(1) vec4 tint;

#ifdef VERTEX
void main()
{
    float hop = abs(sin(_Time * _BounceSpeed - uv2.y * 0.35)) * _BounceHeight * _TaggedColorAmount * uv2.x;
    uv = uv0;
    tint = vec4(color.rgb, 1.0) * color.a * qt_Opacity;
    gl_Position = qt_Matrix * (position - vec4(0.0, hop, 0.0, 0.0));
}
#else
void main() { fragColor = texture(_MainTex, fromTop(uv)) * tint; }
#endif
