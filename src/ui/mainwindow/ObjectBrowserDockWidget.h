#pragma once

#include "ui/widgets/VLDockWidget.h"

class QFrame;
class QGridLayout;
class QTabWidget;

// The object browser's frame: a tab widget with one empty page per kind of object (scene, fabrics,
// stitch styles, buttons, buttonholes, arrangement points, arrangement volumes, measures), each page
// with a grid layout that the main window fills with its trees and lists. It can be floated but not
// closed.
class ObjectBrowserDockWidget : public VLDockWidget
{
    Q_OBJECT
public:
    explicit ObjectBrowserDockWidget(QWidget* mainWindow);

    QWidget* ObjectBrowserContents = nullptr;
    QGridLayout* m_DockWidgetSelectionLayout = nullptr;
    QFrame* ObjectFrame = nullptr;
    QGridLayout* m_FrmaeLayout = nullptr;
    QTabWidget* tabWidgetSelection = nullptr;
    QWidget* tabScene = nullptr;
    QGridLayout* m_Tab_SceneLayout = nullptr;
    QWidget* tabFabric = nullptr;
    QGridLayout* m_Tab_FabricLayout = nullptr;
    QWidget* tabSewingStyle = nullptr;
    QGridLayout* m_Tab_SewingStyleLayout = nullptr;
    QWidget* tabButtonHeadStyle = nullptr;
    QGridLayout* m_Tab_ButtonHeadStyleLayout = nullptr;
    QWidget* tabButtonHoleStyle = nullptr;
    QGridLayout* m_Tab_ButtonHoleStyleLayout = nullptr;
    QWidget* tabArrangementPoint = nullptr;
    QGridLayout* m_Tab_A_PointLayout = nullptr;
    QWidget* tabArrangementBV = nullptr;
    QGridLayout* m_Tab_A_VBLayout = nullptr;
    QWidget* tabMeasure = nullptr;
    QGridLayout* m_Tab_MeasureLayout = nullptr;

private:
    void SetupUi();
    void RetranslateUi();
};
