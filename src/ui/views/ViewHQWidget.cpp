/*
 * Makes the render window's scene and the view that routes events to it, and owns both. The first
 * initializeGL call schedules the context-sharing check.
 */
#include "ui/views/ViewHQWidget.h"

#include "ui/views/GraphicsView.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/ViewHostSupport.h"

ViewHQWidget::ViewHQWidget(const QSurfaceFormat& format, QWidget* parent, QOpenGLWidget* shareWidget,
                           Velira::ViewHost* mainWindow, bool jobObject)
    : QOpenGLWidget(parent), shareWidget(shareWidget)
{
    setFormat(format);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scene = new QtViewHQ(mainWindow, jobObject);
    view = AttachEventRoutingView(this, parent, scene);
}

ViewHQWidget::~ViewHQWidget()
{
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
}

void ViewHQWidget::initializeGL()
{
    // Qt can call initializeGL again for a new context; the flag limits the check to one run.
    if (!sharingChecked) {
        sharingChecked = true;
        WarnLaterUnlessSharing(this, shareWidget, "ViewHQWidget");
    }
}
