#version 150

// Scene fragment stage: diffuse and specular light from one point light over an ambient base,
// or a flat, much darker colour when the light is switched off. Surfaces within a few units of
// the light (its marker) glow in their own colour. The floor's checkerboard modulates the base
// colour while enable_texture is 1.

in vec3 exPosition;
in vec3 exNormal;
in vec3 exColor;
in vec2 exTexCoord;

uniform mat4 modelviewMatrix;
uniform vec3 lightpos;
uniform int enable_light;
uniform int enable_texture;
uniform sampler2D tex;

out vec4 outColor;

const float ambient = 0.35;
const float diffuseWeight = 0.65;
const float specularWeight = 0.25;
const float shininess = 24.0;
const float unlitLevel = 0.25;
const float glowInner = 5.5; // the light marker's radius is 5
const float glowOuter = 7.0;
const float minNormalAgreement = 0.25; // cosine of the largest angle to the face's plane normal

void main(void)
{
    vec3 base = exColor;
    if (enable_texture == 1)
        base *= mix(vec3(0.08), vec3(1.0), texture(tex, exTexCoord).rgb);

    if (enable_light == 0) {
        outColor = vec4(base * unlitLevel, 1.0);
        return;
    }

    // A normal is only trusted while it lies within about 75 degrees of the plane normal of the
    // face being looked at. A surface drawn without a normal of its own (the shadow volume keeps
    // whatever normal was given last) cannot be shaded and shows in its own colour instead.
    vec3 faceNormal = cross(dFdx(exPosition), dFdy(exPosition));
    bool usable = dot(exNormal, exNormal) > 0.0 && dot(faceNormal, faceNormal) > 0.0 &&
                  dot(normalize(exNormal), normalize(faceNormal)) > minNormalAgreement;
    if (!usable) {
        outColor = vec4(base, 1.0);
        return;
    }

    vec3 n = normalize(exNormal);
    vec3 lightEye = (modelviewMatrix * vec4(lightpos, 1.0)).xyz;
    vec3 toLight = normalize(lightEye - exPosition);
    vec3 toEye = normalize(-exPosition);
    float diffuse = max(dot(n, toLight), 0.0);
    float specular = 0.0;
    if (diffuse > 0.0)
        specular = pow(max(dot(reflect(-toLight, n), toEye), 0.0), shininess);

    vec3 lit = base * (ambient + diffuseWeight * diffuse) + vec3(specularWeight * specular);
    float glow = 1.0 - smoothstep(glowInner, glowOuter, distance(lightEye, exPosition));
    lit = mix(lit, base, glow);
    outColor = vec4(min(lit, vec3(1.0)), 1.0);
}
