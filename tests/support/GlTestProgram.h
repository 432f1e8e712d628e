/*
 * Builds a small GLSL program in its constructor and reads uniform values back from the driver, so
 * a test can check what drawing code has set. Construction, queries and destruction all call
 * OpenGL, so a context with GLEW loaded must be current throughout the object's life.
 */
#pragma once

// GLEW must come before any other OpenGL header.
#include <GL/glew.h>

#include "platform/shader/glShader.h"

#include <utility>

namespace VeliraTest {

// A linked GLSL program with the uniforms the passes set, as the shader kit would hand it over.
class TestProgram : public Velira::glShader
{
public:
    TestProgram()
    {
        const char* vertex = "#version 120\nvoid main() { gl_Position = ftransform(); }\n";
        // Every uniform feeds gl_FragColor, because the linker may drop an unused one and its
        // location would then be -1.
        const char* fragment =
            "#version 120\n"
            "uniform int shadowMap; uniform int uShadowMapIndex; uniform float positionOffset;\n"
            "uniform vec2 normalMapBufferSize; uniform int bUseNormal; uniform int sNormalMapTexture;\n"
            "uniform int stitchIntensity; uniform int blendMode;\n"
            "void main() { gl_FragColor = vec4(positionOffset, float(shadowMap),\n"
            "  float(uShadowMapIndex + bUseNormal + sNormalMapTexture + stitchIntensity + blendMode), "
            "normalMapBufferSize.x + "
            "normalMapBufferSize.y); }\n";
        program = glCreateProgram();
        for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            // Deletion is deferred while the shader stays attached, so it goes with the program.
            glDeleteShader(shader);
        }
        glLinkProgram(program);
    }
    ~TestProgram() override { glDeleteProgram(program); }

    // A failed compile also shows up here, since linking then fails.
    bool IsLinked() const
    {
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }
    bool IsInUse() const override
    {
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        return static_cast<GLuint>(current) == program;
    }
    int GetUniformLocation(const char* uniformName) const override
    {
        return glGetUniformLocation(program, uniformName);
    }
    int Int(const char* uniformName) const
    {
        // Stays -99 when the program has no uniform of that name, as the failed query writes
        // nothing.
        GLint value = -99;
        glGetUniformiv(program, GetUniformLocation(uniformName), &value);
        return value;
    }
    float Float(const char* uniformName, int component = 0) const
    {
        // Room for a vec2: component 1 of normalMapBufferSize is its y, while for the scalar
        // positionOffset it stays -99.
        GLfloat values[2] = {-99.f, -99.f};
        glGetUniformfv(program, GetUniformLocation(uniformName), values);
        return values[component];
    }

    GLuint program = 0;
};

} // namespace VeliraTest
