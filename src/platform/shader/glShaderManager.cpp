/*
 * Builds GLSL programs from pairs of source files and keeps them in a vector, handing out plain
 * pointers that callers borrow until Free or the manager's end. Each wrapper owns one linked Qt
 * program and answers queries on it, treating a missing one as no program at all. Build failures
 * and missing uniforms are written to standard output and flushed at once.
 */
#include "platform/shader/glShaderManager.h"

#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtOpenGL/QOpenGLShaderProgram>

#include <cstdio>

namespace Velira {

namespace {

void WriteLog(const QString& what, const QString& log)
{
    std::fprintf(stdout, "%s\n%s\n", qPrintable(what), qPrintable(log));
    std::fflush(stdout);
}

} // namespace

glShaderProgram::glShaderProgram(std::unique_ptr<QOpenGLShaderProgram> linked) : program(std::move(linked)) {}

glShaderProgram::~glShaderProgram() = default;

bool glShaderProgram::IsInUse() const
{
    // Asks OpenGL itself rather than keeping a flag, so a program bound or released elsewhere is
    // seen too. The query needs a current context.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr || !program)
        return false;
    int current = 0;
    context->functions()->glGetIntegerv(0x8B8D /* GL_CURRENT_PROGRAM */, &current);
    // 0 stands for no program in use, so it is ruled out before the comparison.
    return current != 0 && static_cast<unsigned int>(current) == program->programId();
}

int glShaderProgram::GetUniformLocation(const char* uniformName) const
{
    const int location = program ? program->uniformLocation(uniformName) : -1;
    // insert() reports true only for a name not yet in the set, so a draw pass asking in every
    // frame writes one line, not one per frame. The set belongs to this program: another one
    // reports the same name again.
    if (location < 0 && reportedMissing.insert(uniformName).second) {
        std::fprintf(stdout, "The shader program has no uniform \"%s\".\n", uniformName);
        std::fflush(stdout);
    }
    return location;
}

void glShaderProgram::Use()
{
    if (program)
        program->bind();
}

void glShaderProgram::StopUsing()
{
    if (program)
        program->release();
}

void glShaderProgram::SetUniformInt(const char* uniformName, int value)
{
    // The compiler drops samplers a program never reads: setting them is no error worth a report.
    const int location = program ? program->uniformLocation(uniformName) : -1;
    // OpenGL sets a uniform of whichever program is bound, hence the need to call Use() first.
    if (location >= 0)
        program->setUniformValue(location, value);
}

unsigned int glShaderProgram::GetProgramId() const
{
    return program ? program->programId() : 0;
}

glShaderManager::glShaderManager() = default;

glShaderManager::~glShaderManager() = default;

glShaderProgram* glShaderManager::LoadFromFile(const QString& vertexPath, const QString& fragmentPath)
{
    if (QOpenGLContext::currentContext() == nullptr) {
        WriteLog(QStringLiteral("No OpenGL context to build the shader program in."), vertexPath);
        return nullptr;
    }
    auto linked = std::make_unique<QOpenGLShaderProgram>();
    // On each failure the log is read before the return, which deletes the half-built program with
    // its shaders.
    if (!linked->addShaderFromSourceFile(QOpenGLShader::Vertex, vertexPath)) {
        WriteLog(QStringLiteral("Vertex shader %1 failed:").arg(vertexPath), linked->log());
        return nullptr;
    }
    if (!linked->addShaderFromSourceFile(QOpenGLShader::Fragment, fragmentPath)) {
        WriteLog(QStringLiteral("Fragment shader %1 failed:").arg(fragmentPath), linked->log());
        return nullptr;
    }
    if (!linked->link()) {
        WriteLog(QStringLiteral("Linking %1 and %2 failed:").arg(vertexPath, fragmentPath), linked->log());
        return nullptr;
    }
    // The vector holds pointers, so when it grows the programs themselves stay where they are and
    // pointers returned earlier remain valid.
    programs.push_back(std::make_unique<glShaderProgram>(std::move(linked)));
    return programs.back().get();
}

bool glShaderManager::Free(glShaderProgram* program)
{
    for (auto it = programs.begin(); it != programs.end(); ++it) {
        if (it->get() == program) {
            // Erasing deletes the program, so the caller's pointer dangles once this returns true.
            // A null or foreign pointer matches no entry.
            programs.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace Velira
