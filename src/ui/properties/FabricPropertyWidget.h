#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

class PageMaterial;
class PagePhysical;
class QPushButton;
class QToolButton;
class VLPropertyItem;
class VLTabWidget;
template <typename T, typename V>
class VLComboBoxT;
template <typename T, typename V>
class VLDoubleSpinboxT;
template <typename T, typename V>
class VLEditorT;
template <typename T, typename V>
class VLSpinSliderT;

namespace Velira {
class Fabric;
}

// The page of the selected fabrics: their name and roll width, the render materials of the front,
// back and side faces in three tabs, the opacity and the physical properties; fabric files are
// opened into the selected fabrics and saved from the first, and the faces' materials can be reset
// to the defaults as one undo step. Placing patterns on fabric shows only the name and roll width.
class FabricPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    explicit FabricPropertyWidget(QWidget* parent);
    ~FabricPropertyWidget() override;

    // An empty list hides the page; a first element that is neither a pattern outline nor a fabric
    // leaves it as it was. Only the material tab shown is bound; the others when they are chosen.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // The face of the page in the current tab (0 front, 1 back, 2 side), wherever its tab was dragged.
    int GetCurrentTab() const { return currentTab; }
    const QString& GetCurrentFabricFilePath() const { return currentFabricFilePath; }
    PageMaterial* GetMaterialPage(int face) const { return materialPages[face]; }

    VLPropertyItem* titleRow = nullptr;
    VLPropertyItem* nameRow = nullptr;
    VLPropertyItem* rollWidthRow = nullptr;
    VLPropertyItem* materialRow = nullptr;
    VLPropertyItem* physicalRow = nullptr;
    VLPropertyItem* opacityRow = nullptr;
    VLEditorT<Velira::Fabric, QString>* nameControl = nullptr;
    VLComboBoxT<Velira::Fabric, int>* rollWidthControl = nullptr;
    VLDoubleSpinboxT<Velira::Fabric, float>* inchesControl = nullptr;
    VLDoubleSpinboxT<Velira::Fabric, float>* millimetresControl = nullptr;
    VLSpinSliderT<Velira::Fabric, int>* opacityControl = nullptr;
    PagePhysical* physicalPage = nullptr;
    VLTabWidget* tabs = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QToolButton* resetButton = nullptr;

public slots:
    void OnResetMaterial();
    void OnFabricOpen();
    void OnFabricSave();
    void OnCurrentChangedOnTab(int tab);

private:
    void AddTitleRow();
    void AddMaterialRows();
    // Placing patterns on fabric shows the name and roll width only; every other mode the rest.
    void ApplyModeRule();

    // By face: front, back, side.
    PageMaterial* materialPages[3] = {};
    // The face of the page in the current tab.
    int currentTab = 0;
    QString currentFabricFilePath;
};
