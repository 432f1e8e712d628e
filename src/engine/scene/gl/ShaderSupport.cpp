/*
 * Passes texture roles and draw-pass settings to the shaders: the roles packed into one number in
 * the fog end value, the rest as uniforms. The uniform setters all go through one check, so the
 * program must already be in use when they are called.
 */
#include "engine/scene/gl/ShaderSupport.h"

#include "platform/shader/glShader.h"

#include <GL/glew.h>

namespace Velira {

float EncodeShaderTextureRoles(int count, const int* roles)
{
    // Each unit owns one decimal digit, from 100000 down to 10, and the 9 in the ones place stays
    // untouched. Roles {0, 2} give 9 + 900000 + 70000 = 970009; an unknown role leaves its digit
    // 0. The largest sum, 999999, is still exact in a float.
    float value = 9.0f;
    float place = 100000.0f;
    const int units = count < 5 ? count : 5;
    for (int unit = 0; unit < units; ++unit) {
        const int role = roles[unit];
        if (role >= ShaderTextureRole::Base && role <= ShaderTextureRole::NormalMap)
            value += static_cast<float>(9 - role) * place;
        place /= 10.0f;
    }
    return value;
}

void SetShaderTextureRoles(glShader* /*shader*/, int count, const int* roles)
{
    glFogf(GL_FOG_END, EncodeShaderTextureRoles(count, roles));
}

void ShaderTextureUnits::Choose(int imageUnitCount)
{
    shadowMap = imageUnitCount - 1 >= 8 ? 7 : imageUnitCount - 1;
    normalMap = shadowMap - 1;
}

namespace {

// The uniform's location when the program may be given values now; -1 otherwise.
int UsableLocation(glShader* shader, const char* uniform)
{
    // The glUniform calls write to the program in use, so a value meant for another program would
    // land in the wrong one.
    if (shader == nullptr || !ShadersEnabled || !shader->IsInUse())
        return -1;
    return shader->GetUniformLocation(uniform);
}

} // namespace

void SetShaderUniform(glShader* shader, const char* uniform, int value)
{
    if (const int location = UsableLocation(shader, uniform); location >= 0)
        glUniform1i(location, value);
}

void SetShaderUniform(glShader* shader, const char* uniform, float value)
{
    if (const int location = UsableLocation(shader, uniform); location >= 0)
        glUniform1f(location, value);
}

void SetShaderUniform(glShader* shader, const char* uniform, float x, float y)
{
    if (const int location = UsableLocation(shader, uniform); location >= 0)
        glUniform2f(location, x, y);
}

void SetShadowMapUniforms(glShader* shader, bool on)
{
    if (on) {
        SetShaderUniform(shader, "shadowMap", ShaderTextureUnits::shadowMap);
        SetShaderUniform(shader, "uShadowMapIndex", ShaderTextureUnits::shadowMap);
    } else {
        SetShaderUniform(shader, "uShadowMapIndex", -1);
    }
}

void SetPositionOffset(glShader* shader, float offset)
{
    SetShaderUniform(shader, "positionOffset", offset);
}

void SetNormalMapBufferSize(glShader* shader, float width, float height)
{
    SetShaderUniform(shader, "normalMapBufferSize", width, height);
}

} // namespace Velira
