/*
 * Builds a frameless, non-modal window around one icon list and styles it from the theme. The
 * constructor nests the list in a frame, sets a title bar above it and applies the style sheet
 * last. Nothing here adds items to the list, which is a public member for other code to fill.
 */
#include "ui/properties/DialogCoordinationViewer.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

DialogCoordinationViewer::DialogCoordinationViewer(QWidget* parent) : VLDialog(parent), parentWindow(parent)
{
    setObjectName(QStringLiteral("DialogCoordinationViewer"));
    setWindowTitle(tr("Colorway Viewer"));
    setModal(false);
    resize(719, 911);
    setMinimumSize(300, 200);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_5"));
    layout->setSpacing(0);
    layout->setContentsMargins(4, 10, 4, 10);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    listWidget = new QListWidget(frame);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setViewMode(QListView::IconMode);
    listWidget->setFlow(QListView::LeftToRight);
    listWidget->setIconSize(QSize(450, 600));
    listWidget->setSpacing(5);
    inner->addWidget(listWidget);
    layout->addWidget(frame);

    // setWindowFlags replaces the whole set of flags, so the dialog type has to be named again
    // beside the frameless hint.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The bar is handed windowTitle() as it stands at this moment, so setWindowTitle must have run
    // before.
    titleBar = new Velira::TitleBar(this, windowTitle(), false, true);
    // A layout's menu bar lies above its items and outside its margins, so the title bar keeps the
    // full window width in spite of the margins set above.
    layout->setMenuBar(titleBar);
    ApplyTheme();
}

QString DialogCoordinationViewer::WindowStyleSheet()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    return QStringLiteral("QDialog {background: %1; border: 1px solid %2;}QFrame, QLabel, QPushButton, "
                          "QWidget {background: %3; color: %4; font: %5; border: none;}")
        .arg(theme.VL_BG_BASE_2DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR, theme.VL_BG_BASE_1DEPTH_COLOR,
             theme.VL_FONT_LIST_NORMAL_COLOR, theme.VL_FONT_BASE_NORMAL_SIZE);
}

void DialogCoordinationViewer::ApplyTheme()
{
    setStyleSheet(WindowStyleSheet());
}
