// The 2D window's picture: the pattern editor draws it with OpenGL as the scene's background.
// GLEW comes before every other OpenGL header.
#include <GL/glew.h>

#include "engine/editor/PatternEditor.h"
#include "ui/views/QtView2D.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

void QtView2D::drawBackground(QPainter* painter, const QRectF& /*rect*/)
{
    viewportWidth = painter->device()->width();
    viewportHeight = painter->device()->height();
    // While a message box is open the window keeps its last picture.
    if (editor == nullptr || !Velira::ViewDrawingEnabled)
        return;
    painter->beginNativePainting();
    // The editor's drawing calls the GL functions through GLEW's table, filled once a context is
    // current.
    static const bool glewReady = glewInit() == GLEW_OK;
    if (glewReady)
        editor->DrawBackground(viewportWidth, viewportHeight);
    painter->endNativePainting();
}
