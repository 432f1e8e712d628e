#include "engine/scene/gl/CurrentContext.h"

#include "engine/core/IContext.h"
#include "engine/core/Services.h"

#include <GL/glew.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

namespace Velira {

namespace {

// Without a current context the GL library's dispatch answers every query with nothing.
bool AnyContextCurrent()
{
    return glGetString(GL_VERSION) != nullptr;
}

} // namespace

bool EnsureCurrentContext()
{
    if (AnyContextCurrent())
        return true;
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread())
        return false;
    IContext* context = Services::Get<IContext>();
    return context != nullptr && context->MakeCurrent() && AnyContextCurrent();
}

} // namespace Velira
