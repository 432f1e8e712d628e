#pragma once

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>

#include <vector>

class ButtonStyleListWidget;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

namespace Velira {
class ButtonStyleBase;
class DialogHost;
class Element;
} // namespace Velira

// One row of the button style panel: a check mark for the current style, the style's picture, its
// name, a delete and an assign button. Clicks select styles (Ctrl toggles, Shift takes the range
// from the list's anchor) with one undo step per change of selection; a drag carries the style's
// position in the library's list of every style of its kind to the 2D and 3D windows; a style file
// of the row's kind dropped on it is read into its style.
//
// The row refers to its style by element id: a rebuild (late deletion) or the nested loop of a drag
// may outlive the style.
class ButtonStyleItemWidget : public QWidget
{
    Q_OBJECT
public:
    // The row's index is the list's row count at creation, that is its position (-1 without a list).
    ButtonStyleItemWidget(ButtonStyleListWidget* list, Velira::DialogHost* mainWindow, quint32 styleId);

    // The live style of the row; none when it has gone.
    Velira::ButtonStyleBase* GetStyle() const;
    int GetIndex() const { return index; }
    bool IsPressed() const { return isPressed; }
    // The picture shows the style's thumbnail (nothing when it has none).
    void ShowThumbnail();
    // The name may take the list's width less the picture, the buttons and the spacing.
    void UpdateNameWidth();

    QFrame* frame_ButtonStyle = nullptr;
    QLabel* checkLabel = nullptr;
    QLabel* textureImage = nullptr;
    QLabel* name = nullptr;
    QWidget* widget = nullptr;
    QPushButton* pushButtonDelete = nullptr;
    QPushButton* pushButtonAssign = nullptr;

public slots:
    // Deletes the selected unused styles when this one is selected, otherwise this style alone.
    void OnDelete();
    // Gives the selected buttons (buttonholes) this style, as one undo step.
    void OnAssign();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CollectSelection();
    // Selects by a click with these modifiers; the undo step when the selection changed.
    void SelectByClick(Velira::ButtonStyleBase& style, Qt::KeyboardModifiers modifiers);

    ButtonStyleListWidget* list = nullptr;
    Velira::DialogHost* mainWindow = nullptr;
    int index = -1;
    quint32 styleId = 0;
    QPointF pressPosition;
    bool isPressed = false;
    std::vector<Velira::Element*> selectionSnapshot;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* spacerAfterImage = nullptr;
    QSpacerItem* spacerAfterName = nullptr;
};
