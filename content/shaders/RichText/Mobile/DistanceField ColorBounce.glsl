// A label whose colour-tagged glyphs take on their colour, and hop in a wave, as
// _TaggedColorAmount goes from 0 to 1. uv2 = (tagged, place in the text); uv3.x marks the face layer.

uniform vec4 _MainColor = vec4(1.0);
uniform float _TaggedColorAmount = 0.0;
uniform float _BounceHeight = 6.0;
uniform float _BounceSpeed = 3.0;

VARYING(0) vec4 uvAndEdge;
VARYING(1) vec4 tint;

#ifdef VERTEX
void main()
{
    vec3 shade = mix(color.rgb, _MainColor.rgb, uv2.x * uv3.x * (1.0 - _TaggedColorAmount));
    float hop = abs(sin(_Time * _BounceSpeed - uv2.y * 0.35)) * _BounceHeight * _TaggedColorAmount * uv2.x;
    uvAndEdge = vec4(uv0, uv1);
    tint = vec4(shade, 1.0) * color.a * qt_Opacity;
    gl_Position = qt_Matrix * (position - vec4(0.0, hop, 0.0, 0.0));
}
#else
void main() { fragColor = tint * glyphCoverage(uvAndEdge.xy, uvAndEdge.zw); }
#endif
