#pragma once

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>

class QDropEvent;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QImage;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace Ui {

// The form of a list row: the fix mark, the picture, the name and the delete and assign buttons in
// a styled frame, with a divider line below.
class VLListItemWidget
{
public:
    void setupUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* FixCheck = nullptr;
    QLabel* textureImage = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* Name = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QPushButton* pushButtonDelete = nullptr;
    QPushButton* pushButtonAssign = nullptr;
    QFrame* line = nullptr;
};

} // namespace Ui

// One row of the list widget. It shows what the list gives it and reports the user's actions on
// it by its index: a click (with the keyboard modifiers) selects, a press followed by a move of
// more than two pixels starts a drag, the delete button deletes this row or, when the row is
// selected, every selected row, the assign button assigns. Files dropped on the row are handed on.
class VLListItemWidget : public QWidget, public Ui::VLListItemWidget
{
    Q_OBJECT
public:
    // list: the list whose slots receive the row's signals (none: nothing is connected). The
    // element type is the list's; the row does not use it.
    VLListItemWidget(QObject* list, int elementType);
    ~VLListItemWidget() override;

    // Applies the look of a state (0 undeletable, 1 undeletable selected, 2 deletable, 3 deletable
    // selected); the in-use mark changes the text of state 0 only.
    void SetStyleState(int state, bool inUse);
    // Shows the delete button (deletable) or hides it, then applies the state that follows.
    void SetDeletable(bool deletable);
    void SetFixed(bool fixed);
    void SetInUse(bool inUse);
    void SetSelected(bool selected);
    // The picture scaled to the picture label's size, aspect ratio ignored.
    void SetScaledImage(const QImage* image);
    // The state the marks give: undeletable ? (selected ? 1 : 0) : (selected ? 3 : 2).
    int DerivedState() const;

    int m_StyleState = 0;
    bool m_InUse = false;
    bool m_Undeletable = true;
    bool m_Selected = false;
    bool m_Fixed = false;
    int m_ItemIndex = -1;
    bool m_Pressed = false;
    QPointF m_PressPos;

signals:
    void SelectItem(int index, int eventModifier);
    void DeleteItem(int index);
    void DeleteAllSelectedItem(int index);
    void ResetItem(int index);
    void StartDrag(int index);
    void DropOnItem(int index, QDropEvent* event);
    void Assign(int index);

public slots:
    void OnDelete();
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

private:
    void ApplyStyleSheets();
    void ApplyDerivedState();
};
