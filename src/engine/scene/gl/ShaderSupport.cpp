#include "engine/scene/gl/ShaderSupport.h"

#include <GL/glew.h>

namespace Velira {

float EncodeShaderTextureRoles(int count, const int* roles)
{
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

} // namespace Velira
