// Uniform setters of the draw passes and the texture-role code, read back from a real program.
#include "support/GlTestContext.h"
#include "support/GlTestProgram.h"

#include "engine/scene/gl/ShaderSupport.h"
#include "platform/shader/glShader.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velira;

namespace shader_uniforms {

using VeliraTest::TestProgram;

// The tests set uniforms through the engine's setters on a linked program in a real OpenGL
// context, then read them back from that program or, for texture roles, from the fog state. The
// fixture makes the context current and turns on the global shader switch, without which the
// setters do nothing. Afterwards it leaves no program in use and puts the switch back. The texture
// unit numbers are static as well, so they carry over from one test to the next.
class ShaderUniformsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        savedShaders = ShadersEnabled;
        ShadersEnabled = true;
    }
    void TearDown() override
    {
        glUseProgram(0);
        ShadersEnabled = savedShaders;
    }

    VeliraTest::GlTestContext gl;
    bool savedShaders = false;
};

} // namespace shader_uniforms

using namespace shader_uniforms;

TEST_F(ShaderUniformsTest, SettersReachTheProgramInUse)
{
    TestProgram program;
    ASSERT_TRUE(program.IsLinked());
    glUseProgram(program.program);
    ShaderTextureUnits::Choose(16);
    SetShadowMapUniforms(&program, true);
    EXPECT_EQ(program.Int("shadowMap"), 7);
    EXPECT_EQ(program.Int("uShadowMapIndex"), 7);
    // Switching the shadow map off leaves the sampler on its unit; only the index changes, to -1.
    SetShadowMapUniforms(&program, false);
    EXPECT_EQ(program.Int("shadowMap"), 7);
    EXPECT_EQ(program.Int("uShadowMapIndex"), -1);
    SetPositionOffset(&program, 1.5f);
    EXPECT_FLOAT_EQ(program.Float("positionOffset"), 1.5f);
    SetNormalMapBufferSize(&program, 640.f, 480.f);
    EXPECT_FLOAT_EQ(program.Float("normalMapBufferSize", 0), 640.f);
    EXPECT_FLOAT_EQ(program.Float("normalMapBufferSize", 1), 480.f);
    // A uniform the program lacks is skipped without an OpenGL error.
    SetShaderUniform(&program, "bUseNormal", 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderUniformsTest, NothingIsSetWithoutShadersOrWhenAnotherProgramIsInUse)
{
    TestProgram program;
    ASSERT_TRUE(program.IsLinked());
    glUseProgram(program.program);
    SetPositionOffset(&program, 2.f);
    // Each round breaks one condition: first the switch is off with the program in use, then the
    // switch is on with program 0 in use. The 2 set beforehand must survive both.
    for (bool shadersOn : {false, true}) {
        SCOPED_TRACE(shadersOn);
        ShadersEnabled = shadersOn;
        glUseProgram(shadersOn ? 0 : program.program);
        SetPositionOffset(&program, 9.f);
        EXPECT_FLOAT_EQ(program.Float("positionOffset"), 2.f);
    }
    SetPositionOffset(nullptr, 9.f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderUniformsTest, TextureUnitsFollowTheImageUnitCount)
{
    struct Case
    {
        int imageUnits, shadowMap, normalMap;
    };
    // From eight units up the pair stays at 7 and 6; below that it takes the last two units, so 6
    // gives 5 and 4.
    for (const Case& c : {Case{32, 7, 6}, Case{9, 7, 6}, Case{8, 7, 6}, Case{6, 5, 4}}) {
        SCOPED_TRACE(c.imageUnits);
        ShaderTextureUnits::Choose(c.imageUnits);
        EXPECT_EQ(ShaderTextureUnits::shadowMap, c.shadowMap);
        EXPECT_EQ(ShaderTextureUnits::normalMap, c.normalMap);
    }
    // The choice outlives the test, so the 7 and 6 layout is put back in place of the 5 and 4 from
    // the last case.
    ShaderTextureUnits::Choose(16);
}

TEST_F(ShaderUniformsTest, TextureRolesAreEncodedIntoTheFogEnd)
{
    struct Case
    {
        const char* name;
        std::vector<int> roles;
        float value;
    };
    // The last digit is 9, and the roles fill the places from the hundred thousands down, each
    // known one as 9 minus the role. {0, 5} gives 900000 + 40000 + 9, while the unknown 7 writes a
    // 0 and still uses up its place.
    const Case cases[] = {
        {"no textures", {}, 9.f},
        {"base and normal map", {0, 5}, 940009.f},
        {"unknown role keeps its place", {7, 1}, 80009.f},
        {"only five units count", {0, 0, 0, 0, 0, 0}, 999999.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(EncodeShaderTextureRoles(static_cast<int>(c.roles.size()), c.roles.data()), c.value);
        SetShaderTextureRoles(nullptr, static_cast<int>(c.roles.size()), c.roles.data());
        GLfloat fogEnd = 0.f;
        glGetFloatv(GL_FOG_END, &fogEnd);
        EXPECT_FLOAT_EQ(fogEnd, c.value);
    }
}
