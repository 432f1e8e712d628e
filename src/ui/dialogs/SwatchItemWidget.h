#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class QFrame;
class QHBoxLayout;
class QLabel;
class QMimeData;
class QPushButton;
class QSpacerItem;
class SwatchListWidget;

namespace Velira {
class DialogHost;
class Element;
class UnReFunction;
} // namespace Velira

// The form of one kind of swatch row: the names the style sheets address and the sizes of its parts.
struct SwatchItemLook
{
    const char* objectName;
    const char* frameName;
    const char* nameLabelName;
    QSize size;
    // Left and right of the frame inside the row.
    int sideMargin;
    // 0: the frame takes the height its contents ask for.
    int frameHeight;
    // Above and below the frame's contents.
    int frameVerticalMargin;
    QSize pictureSize;
    int nameHeight;
    // Each of the gaps after the check mark, after the picture and after the name.
    QSize gapSize;
    // 0: the divider takes the height it asks for.
    int lineHeight;
    // The sheet of the delete (deletion) or assign button drawn with the picture's files.
    QString (*buttonSheet)(const char* picture, bool deletion);
    // The picture label's own sheet; none when null.
    const char* pictureSheet;
};

// One row of a swatch list: a check mark for the current element of the list's kind, the element's
// picture, its name, a delete and an assign button. Clicks select (Ctrl toggles, Shift takes the
// range from the list's anchor) with one undo step per change of selection; a press moved by more
// than two pixels drags what the kind carries to the 2D and 3D windows.
//
// The row refers to its element by id: a rebuild of the list (late deletion) or the nested loop of
// a drag may outlive the element.
class SwatchItemWidget : public QWidget
{
    Q_OBJECT
public:
    // The row's index is the list's row count at creation, that is its position (-1 without a list).
    SwatchItemWidget(SwatchListWidget* list, Velira::DialogHost* mainWindow, quint32 elementId,
                     const SwatchItemLook& look);

    // The live element of the row, of the list's kind; none when it has gone.
    virtual Velira::Element* GetElement() const = 0;
    // The picture shows the element's swatch (nothing when it has none).
    virtual void ShowThumbnail() = 0;
    int GetIndex() const { return index; }
    bool IsPressed() const { return pressed; }
    // The name may take the list's width less the picture, the buttons and the spacing.
    void FitNameWidth();

    QFrame* frame = nullptr;
    QLabel* checkLabel = nullptr;
    QLabel* textureImage = nullptr;
    QLabel* name = nullptr;
    QWidget* widget = nullptr;
    QPushButton* pushButtonDelete = nullptr;
    QPushButton* pushButtonAssign = nullptr;

protected:
    // What a drag of the element carries; none when the element is not one the list drags.
    virtual QMimeData* DragPayload(Velira::Element& element) const = 0;
    // A left or right click on the row while its element lives and a pattern editor runs.
    virtual void Clicked(Velira::Element& element, QMouseEvent& event) = 0;
    // The element chosen by a click (it is selected now). What choosing changed beyond the
    // selection comes back as its undo record (none when it changed nothing), which the click
    // records as one step with its change of selection; a click that leaves the selection as it
    // was records neither.
    virtual std::unique_ptr<Velira::UnReFunction> Chosen(Velira::Element& /*element*/);
    virtual void RefreshColorways() = 0;

    // The element of the row's id, of any kind; none when it has gone.
    Velira::Element* FindElement() const;
    // The picture and the name of the element, when it lives.
    void ShowElement();
    void TakeSelectionSnapshot();
    // Selects by a click with these modifiers among the list's rows, the other kinds in the
    // selection at the press going; the list shows it, and a change of selection is one undo step
    // (refreshColorway: its undo shows the colorways again).
    void SelectByClick(Velira::Element& element, Qt::KeyboardModifiers modifiers, bool refreshColorway);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    SwatchListWidget* list = nullptr;
    Velira::DialogHost* mainWindow = nullptr;

private:
    bool DragsAllowed() const;

    int index = -1;
    quint32 elementId = 0;
    QPointF pressPosition;
    bool pressed = false;
    std::vector<Velira::Element*> selectionSnapshot;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* spacerBeforeName = nullptr;
    QSpacerItem* spacerAfterName = nullptr;
};
