// A picture, tinted by the vertex colour.

VARYING(0) vec2 uv;
VARYING(1) vec4 tint;

uniform vec4 _Color = vec4(1.0);

#ifdef VERTEX
void main()
{
    uv = uv0;
    tint = color * _Color;
    tint = vec4(tint.rgb, 1.0) * tint.a * qt_Opacity;
    gl_Position = qt_Matrix * position;
}
#else
void main() { fragColor = texture(_MainTex, fromTop(uv)) * tint; }
#endif
