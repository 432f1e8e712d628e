#pragma once

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

class ColorwayItemWidget;
class DialogColorwayList;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace Velira {
class Coordination;
}

// One colorway's column in the colorway editor's list: its snapshot, its name and a picture per
// fabric, graphic, button style, buttonhole style and stitch line in use. A click makes the
// colorway current, a double click on the name renames it, and a column dragged onto another moves
// its colorway there.
class ColorwayListItemWidget : public QWidget
{
    Q_OBJECT
public:
    // The column's colorway index is the number of columns the editor holds when it is made (the
    // editor makes them in colorway order); width and height: the snapshot box.
    ColorwayListItemWidget(DialogColorwayList* editor, const Velira::Coordination& colorway, int width, int height);

    // Fills the column anew: name, snapshot and the pictures of every kind.
    void Build(const Velira::Coordination& colorway, int width, int height);
    // The snapshot fitted into the width-by-height box; a null snapshot leaves the one shown.
    void SetSnapshot(const Velira::Coordination& colorway, int width, int height);
    // The name, every picture and the column's style again (not the snapshot).
    void Refresh();
    void UpdateStyle();
    // The name field opens for editing.
    void StartRename();

    int GetColorwayIndex() const { return colorwayIndex; }
    bool IsPressed() const { return pressed; }
    const std::vector<ColorwayItemWidget*>& GetItems() const { return items; }
    QLabel* GetSnapshotLabel() const { return snapshotLabel; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* leftLabel = nullptr;
    QFrame* frame = nullptr;
    QWidget* snapShotWidget = nullptr;
    QGridLayout* snapShotGridLayout = nullptr;
    QLineEdit* nameLineEdit = nullptr;
    QGridLayout* gLayout = nullptr;
    QLabel* rightLabel = nullptr;

public slots:
    void OnEditingFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildForm();
    // Makes the column's colorway current (one undo step) when it is not.
    void MakeCurrent();
    // The drag's source when it is another column of the editor, else none.
    ColorwayListItemWidget* OtherColumn(const QDropEvent* event) const;
    // The column's own sheet with the drop indicator on the left (-1), none (0) or the right (1).
    void ShowIndicator(int side);

    DialogColorwayList* editor = nullptr;
    int colorwayIndex = 0;
    bool pressed = false;
    QPointF pressPosition;
    QLabel* snapshotLabel = nullptr;
    QString savedName;
    std::vector<ColorwayItemWidget*> items;
    QString styleSheetBase;
};
