// Plays a sheet of frames, read in rows from the upper left, from _StartTime on. The alpha of
// _AlphasTex is the frame's shape; the picture itself is a sheet of the frames' colours.

uniform sampler2D _AlphasTex;
uniform float _NumFrames = 1.0;
uniform float _Cols = 1.0;
uniform float _Rows = 1.0;
uniform float _Fps = 24.0;
uniform float _NumLoops = 0.0; // 0 plays for ever
uniform float _CrossFade = 0.0;
uniform float _HideOnComplete = 1.0;
uniform float _GlowBoost = 0.0;
uniform vec4 _GlowColor = vec4(0.0);
uniform float _ContrastBoost = 0.0;
uniform float _StartTime = -100000.0; // long over until it is played

VARYING(0) vec4 sheetUvs;
VARYING(1) vec4 tint;
VARYING(2) float blend;

#ifdef VERTEX
vec2 inSheet(float frame)
{
    vec2 cells = max(vec2(_Cols, _Rows), 1.0);
    float row = floor((frame + 0.5) / cells.x);
    return (vec2(frame - row * cells.x, row) + vec2(uv0.x, 1.0 - uv0.y)) / cells;
}

void main()
{
    float count = max(_NumFrames, 1.0);
    float played = max(_Time - _StartTime, 0.0) * _Fps;
    float last = _NumLoops > 0.0 ? _NumLoops * count - 1.0 : played + 1.0;
    float shown = played >= last + 1.0 ? 1.0 - _HideOnComplete : 1.0;
    float frame = floor(min(played, last));
    float next = min(frame + 1.0, last);

    sheetUvs = vec4(inSheet(floor(mod(frame + 0.5, count))), inSheet(floor(mod(next + 0.5, count))));
    blend = fract(played) * _CrossFade;
    tint = vec4(color.rgb, color.a * qt_Opacity * shown);
    gl_Position = qt_Matrix * position;
}
#else
void main()
{
    float shape = mix(texture(_AlphasTex, sheetUvs.xy).a, texture(_AlphasTex, sheetUvs.zw).a, blend);
    float body = clamp((shape - 0.5) * (1.0 + _ContrastBoost) + 0.5, 0.0, 1.0) * step(0.002, shape);
    vec4 paint = mix(texture(_MainTex, sheetUvs.xy), texture(_MainTex, sheetUvs.zw), blend);
    vec4 lit = vec4(paint.a > 0.01 ? paint.rgb / paint.a : vec3(1.0), 1.0) * premultiply(tint) * body;
    vec3 glow = _GlowColor.rgb * _GlowColor.a * _GlowBoost * shape * tint.a;
    fragColor = vec4(lit.rgb + glow, lit.a);
}
#endif
