#pragma once

#include "platform/shader/glShader.h"

#include <QtCore/QString>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QOpenGLShaderProgram;

namespace Velira {

// One linked GLSL program made by the manager from a vertex and a fragment source file.
//
// GUI thread, with the OpenGL context it was made in current for every call.
class glShaderProgram : public glShader
{
public:
    explicit glShaderProgram(std::unique_ptr<QOpenGLShaderProgram> linked);
    ~glShaderProgram() override;
    glShaderProgram(const glShaderProgram&) = delete;
    glShaderProgram& operator=(const glShaderProgram&) = delete;

    bool IsInUse() const override;
    // -1 for a name the program lacks; each missing name is reported once on standard output.
    int GetUniformLocation(const char* uniformName) const override;

    // Makes the program current, or switches programs off again.
    void Use();
    void StopUsing();
    // Sets an integer (or sampler) uniform of the program, which must be in use; nothing for a
    // name the program lacks.
    void SetUniformInt(const char* uniformName, int value);

    unsigned int GetProgramId() const;

private:
    std::unique_ptr<QOpenGLShaderProgram> program;
    mutable std::set<std::string> reportedMissing;
};

// Makes and owns the GLSL programs of the scene.
class glShaderManager
{
public:
    glShaderManager();
    ~glShaderManager();
    glShaderManager(const glShaderManager&) = delete;
    glShaderManager& operator=(const glShaderManager&) = delete;

    // Reads both files, compiles them, attaches and links. None after a read, compile or link
    // failure; the compiler's or linker's log goes to standard output.
    glShaderProgram* LoadFromFile(const QString& vertexPath, const QString& fragmentPath);
    // Removes the program from the manager and deletes it; false for a program it does not own.
    bool Free(glShaderProgram* program);
    int GetProgramCount() const { return static_cast<int>(programs.size()); }

private:
    std::vector<std::unique_ptr<glShaderProgram>> programs;
};

} // namespace Velira
