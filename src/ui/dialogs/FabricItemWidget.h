#pragma once

#include "ui/dialogs/SwatchItemWidget.h"

#include <vector>

class FabricListWidget;

namespace Velira {
class DialogHost;
class Element;
class Fabric;
} // namespace Velira

// One row of the fabric panel: a check mark for the fabric new patterns receive, the fabric's
// picture, its name, a delete and an assign button. Clicks select fabrics (Ctrl toggles, Shift takes
// the range from the list's anchor) with one undo step per change of selection; a drag carries the
// fabric's store index to the 2D and 3D windows; a right click offers a reset and the import of an xTex material file;
// fabric files and pictures dropped on it go into its fabric, a picture dragged over it shows on the fabric meanwhile.
// In placement on fabric a click switches the placement tab to the row's fabric instead.
//
// The row refers to its fabric by element id, because a rebuild of the list (late deletion) or a
// nested drag loop may outlive the fabric.
class FabricItemWidget : public SwatchItemWidget
{
    Q_OBJECT
public:
    FabricItemWidget(FabricListWidget* list, Velira::DialogHost* mainWindow, quint32 fabricId);
    // A row rebuilt away during a drag gives its fabric's face back.
    ~FabricItemWidget() override;

    // The live fabric of the row; none when it has gone.
    Velira::Fabric* GetFabric() const;
    Velira::Element* GetElement() const override;
    // The picture shows the cached thumbnail of the fabric's front face in the current colorway
    // (nothing when it has none).
    void ShowThumbnail() override;

public slots:
    // Deletes the selected unused fabrics when this one is selected, otherwise this fabric alone.
    void OnDeleteFabric();
    // Makes the row's fabric the one new patterns receive, as one undo step.
    void OnCheck();
    // Gives the selected shown patterns this fabric, as one undo step.
    void OnAssignFabric();

protected:
    // The fabric's store index, as text and under the fabric's element type.
    QMimeData* DragPayload(Velira::Element& element) const override;
    // In placement on fabric the placement tab of the fabric, else a selection; the right button
    // then opens the row's menu.
    void Clicked(Velira::Element& element, QMouseEvent& event) override;
    void RefreshColorways() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FabricListWidget* FabricList() const;
    void ShowContextMenu(const QPoint& screen);
    // Asks for an xTex file and imports it into the fabrics, as one undo step.
    void ImportXTexInto(const std::vector<Velira::Fabric*>& fabrics);
    // While a picture is dragged over the row the fabric's front face shows it; leaving the row or
    // dropping gives the face back what it had.
    void StartPicturePreview(const QMimeData& data);
    void EndPicturePreview();
    static void ShowPreviewChange(Velira::Fabric& fabric);

    bool previewShown = false;
};
