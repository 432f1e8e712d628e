#pragma once

namespace Velira {

class glShader;

// Program-wide switch: whether GLSL programs are used for drawing. Draw passes set shader uniforms
// only while it is on.
inline bool ShadersEnabled = false;

// Texture roles of the bound units, as the standard shaders read them.
namespace ShaderTextureRole {
inline constexpr int Base = 0;
inline constexpr int Ambient = 1;
inline constexpr int Diffuse = 2;
inline constexpr int Specular = 3;
inline constexpr int Opacity = 4;
inline constexpr int NormalMap = 5;
} // namespace ShaderTextureRole

// The number the shaders decode: 9, plus (9 - role) x 10^(5 - unit) for each of the first five
// units with a known role. 9 alone means that no texture is bound.
float EncodeShaderTextureRoles(int count, const int* roles);

// Tells the shaders which texture unit holds which map through the OpenGL fog end parameter (the
// fixed-function state they can read). count 0 announces that no texture is bound.
void SetShaderTextureRoles(glShader* shader, int count, const int* roles);

// ---- Uniforms of the draw passes ------------------------------------------------------------------
// Texture units the 3D view's GL set-up chooses from the number of texture image units: the
// shadow map on 7 and the normal map on 6 when the count minus one is at least 8, else on the last
// and the one below it.
struct ShaderTextureUnits
{
    static inline int shadowMap = 7;
    static inline int normalMap = 6;
    static void Choose(int imageUnitCount);
};

// Each setter does nothing unless shaders are on and the program is the one in use, and nothing
// for a uniform the program lacks.
void SetShaderUniform(glShader* shader, const char* uniform, int value);
void SetShaderUniform(glShader* shader, const char* uniform, float value);
void SetShaderUniform(glShader* shader, const char* uniform, float x, float y);
// On: "shadowMap" and "uShadowMapIndex" name the shadow-map unit; off: "uShadowMapIndex" is -1.
void SetShadowMapUniforms(glShader* shader, bool on);
// "positionOffset".
void SetPositionOffset(glShader* shader, float offset);
// "normalMapBufferSize".
void SetNormalMapBufferSize(glShader* shader, float width, float height);
// ---------------------------------------------------------------------------------------------

} // namespace Velira
