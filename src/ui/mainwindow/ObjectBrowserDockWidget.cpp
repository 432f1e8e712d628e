/*
 * Builds the dock widget's frame, tab widget and pages in code, once, from the constructor. A
 * table holds one row per page, and SetupUi walks it to create each page and store it, with its
 * layout, in the public member the row points to. RetranslateUi walks the same table to set the
 * tab texts, so it can run only after the pages exist.
 */
#include "ui/mainwindow/ObjectBrowserDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace {

// Pointers to members let one loop fill the separate public fields. The text is kept untranslated
// and goes through Translated when it is shown.
struct PageRow
{
    QWidget* ObjectBrowserDockWidget::*page;
    QGridLayout* ObjectBrowserDockWidget::*layout;
    const char* pageName;
    const char* text;
    const char* layoutName;
    int topMargin;
    // Whether the page gets the policy of ExpandFrom1x1; the others keep QWidget's default.
    bool expanding;
};

// The order of the rows is the first order of the tabs, and SetupUi picks the opening page by its
// index. QT_TRANSLATE_NOOP only marks a text for the translation tools; its context must be the
// one Translated looks in, or the text stays untranslated.
const PageRow kPages[] = {
    {&ObjectBrowserDockWidget::tabScene, &ObjectBrowserDockWidget::m_Tab_SceneLayout, "tabScene",
     QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Scene"), "m_Tab_SceneLayout", 12, true},
    {&ObjectBrowserDockWidget::tabFabric, &ObjectBrowserDockWidget::m_Tab_FabricLayout, "tabFabric",
     QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Fabric"), "m_Tab_FabricLayout", 15, false},
    {&ObjectBrowserDockWidget::tabSewingStyle, &ObjectBrowserDockWidget::m_Tab_SewingStyleLayout, "tabSewingStyle",
     QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Stitch Style"), "m_Tab_SewingStyleLayout", 15, false},
    {&ObjectBrowserDockWidget::tabButtonHeadStyle, &ObjectBrowserDockWidget::m_Tab_ButtonHeadStyleLayout,
     "tabButtonHeadStyle", QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Button"), "m_Tab_ButtonHeadStyleLayout", 15,
     false},
    {&ObjectBrowserDockWidget::tabButtonHoleStyle, &ObjectBrowserDockWidget::m_Tab_ButtonHoleStyleLayout,
     "tabButtonHoleStyle", QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Buttonhole"), "m_Tab_ButtonHoleStyleLayout", 15,
     false},
    {&ObjectBrowserDockWidget::tabArrangementPoint, &ObjectBrowserDockWidget::m_Tab_A_PointLayout,
     "tabArrangementPoint", QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "A-Point"), "m_Tab_A_PointLayout", 15, true},
    {&ObjectBrowserDockWidget::tabArrangementBV, &ObjectBrowserDockWidget::m_Tab_A_VBLayout, "tabArrangementBV",
     QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "A-BV"), "m_Tab_A_VBLayout", 15, true},
    {&ObjectBrowserDockWidget::tabMeasure, &ObjectBrowserDockWidget::m_Tab_MeasureLayout, "tabMeasure",
     QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Measure"), "m_Tab_MeasureLayout", 15, false},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("VeliraRuzivodiClass", text);
}

// A new QSizePolicy starts without the height-for-width flag, so the widget's own is carried over.
// The explicit minimum of one pixel lets the widget shrink below what its contents would ask for.
void ExpandFrom1x1(QWidget* widget)
{
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
    widget->setMinimumSize(1, 1);
}

} // namespace

ObjectBrowserDockWidget::ObjectBrowserDockWidget(QWidget* mainWindow) : VLDockWidget(mainWindow)
{
    SetupUi();
}

void ObjectBrowserDockWidget::SetupUi()
{
    setObjectName(QStringLiteral("Object Browser"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    setMinimumSize(300, 36);
    setMaximumSize(524287, 524287);
    setBaseSize(0, 0);
    setFloating(false);
    setAcceptDrops(true);
    // setFeatures replaces the whole set, so leaving out the closable and movable flags switches
    // them off.
    setFeatures(QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    // Made without a parent; setWidget below hands it to the dock widget, which then owns it and
    // all it contains.
    ObjectBrowserContents = new QWidget();
    ObjectBrowserContents->setObjectName(QStringLiteral("ObjectBrowserContents"));
    ExpandFrom1x1(ObjectBrowserContents);
    ObjectBrowserContents->setStyleSheet(QString());
    m_DockWidgetSelectionLayout = new QGridLayout(ObjectBrowserContents);
    m_DockWidgetSelectionLayout->setObjectName(QStringLiteral("m_DockWidgetSelectionLayout"));
    m_DockWidgetSelectionLayout->setSpacing(0);
    m_DockWidgetSelectionLayout->setContentsMargins(0, 0, 0, 0);

    ObjectFrame = new QFrame(ObjectBrowserContents);
    ObjectFrame->setObjectName(QStringLiteral("ObjectFrame"));
    m_FrmaeLayout = new QGridLayout(ObjectFrame);
    m_FrmaeLayout->setObjectName(QStringLiteral("m_FrmaeLayout"));
    m_FrmaeLayout->setSpacing(0);
    m_FrmaeLayout->setContentsMargins(0, 0, 0, 0);

    // The parent given here is temporary: adding the tab widget to ObjectFrame's layout below
    // moves it into ObjectFrame.
    tabWidgetSelection = new QTabWidget(ObjectBrowserContents);
    tabWidgetSelection->setObjectName(QStringLiteral("tabWidgetSelection"));
    tabWidgetSelection->setMinimumSize(1, 1);
    tabWidgetSelection->setLayoutDirection(Qt::LeftToRight);
    tabWidgetSelection->setAutoFillBackground(false);
    tabWidgetSelection->setTabPosition(QTabWidget::North);
    tabWidgetSelection->setTabShape(QTabWidget::Rounded);
    tabWidgetSelection->setIconSize(QSize(2, 2));
    tabWidgetSelection->setElideMode(Qt::ElideNone);
    tabWidgetSelection->setDocumentMode(true);
    tabWidgetSelection->setTabsClosable(false);
    tabWidgetSelection->setMovable(true);

    for (const PageRow& row : kPages) {
        auto* page = new QWidget();
        page->setObjectName(QLatin1String(row.pageName));
        if (row.expanding)
            ExpandFrom1x1(page);
        auto* layout = new QGridLayout(page);
        layout->setSpacing(0);
        layout->setContentsMargins(10, row.topMargin, 0, 0);
        layout->setObjectName(QLatin1String(row.layoutName));
        // The members must be set before RetranslateUi, which finds each tab through them.
        this->*row.page = page;
        this->*row.layout = layout;
        // The tab widget becomes the page's parent here. Its text stays empty until RetranslateUi.
        tabWidgetSelection->addTab(page, QString());
    }

    m_DockWidgetSelectionLayout->addWidget(ObjectFrame, 0, 0, 1, 1);
    m_FrmaeLayout->addWidget(tabWidgetSelection, 0, 0, 1, 1);
    setWidget(ObjectBrowserContents);
    // Counted from 0, this is the fourth row of kPages, tabButtonHeadStyle. A row added or moved
    // above it changes the page that opens first.
    tabWidgetSelection->setCurrentIndex(3);
    // The button is found by its object name; if the title bar has no child of that name, nothing
    // is hidden.
    if (auto* close = GetTitleBar()->findChild<QToolButton*>(QStringLiteral("CloseButton")))
        close->hide();
    RetranslateUi();
}

void ObjectBrowserDockWidget::RetranslateUi()
{
    const QString title = Translated(QT_TRANSLATE_NOOP("VeliraRuzivodiClass", "Object Browser"));
    GetTitleBar()->titleLabel->setText(title);
    setWindowTitle(title);
    // The tabs can be dragged into another order, so a row's place in the table need not be its
    // tab's index, and each tab is looked up by its page.
    for (const PageRow& row : kPages)
        tabWidgetSelection->setTabText(tabWidgetSelection->indexOf(this->*row.page), Translated(row.text));
}
