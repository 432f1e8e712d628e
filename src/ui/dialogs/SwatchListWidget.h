#pragma once

#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <vector>

class QFrame;
class QMimeData;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SwatchItemWidget;

namespace Velira {
class DialogHost;
class Element;
} // namespace Velira

// The form of one kind of swatch list: the names its parts go by and its first size.
struct SwatchListLook
{
    QString objectName;
    QSize size;
    const char* frameName;
    const char* rowsLayoutName;
};

// A side panel of swatches: ADD, COPY and ASSIGN above a scrolling column of rows, one
// SwatchItemWidget per shown element of the panel's kind, in list order. Which elements are selected,
// used or used by the selected items lives on the elements; the rows only show it.
class SwatchListWidget : public QWidget
{
    Q_OBJECT
public:
    // parent bounds the panel's width; mainWindow (may be null) shows the property page.
    SwatchListWidget(QWidget* parent, Velira::DialogHost* mainWindow, const SwatchListLook& look);

    // The buttons' states, the rows' colours, buttons, names and check marks.
    virtual void RefreshRows() = 0;
    // The element type of the panel's elements.
    virtual int ElementKind() const = 0;
    // Whether drags start from the rows and drags over the panel are welcome.
    virtual bool DragsWelcome() const = 0;

    // When a row shows the element, the rows are refreshed and the element answers; else nothing.
    std::vector<Velira::Element*> SelectElement(const Velira::Element* element);

    const std::vector<SwatchItemWidget*>& Rows() const { return rows; }
    int GetRowCount() const { return static_cast<int>(rows.size()); }
    Velira::DialogHost* GetMainWindow() const { return mainWindow; }

    // The row a Shift-click ranges from, -1 for none; the main frame sets it too.
    int anchorIndex = -1;
    void ResetSelectionAnchor() { anchorIndex = -1; }
    void SetSelectionAnchor(int row) { anchorIndex = row; }
    int GetSelectionAnchor() const { return anchorIndex; }

    // The dropped files in order; a drop of a web page's HTML names one file by its text. An entry
    // is empty where a URL names no local file.
    static QStringList DroppedPaths(const QMimeData& data);

    QPushButton* pushButtonAdd = nullptr;
    QPushButton* pushButtonCopy = nullptr;
    QPushButton* pushButtonAssign = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;

protected:
    // The buttons keep their drawn widths, and grow where their text in the chosen language needs
    // more (the style sheet's font and paddings are known once the panel is shown).
    void showEvent(QShowEvent* event) override;
    // A new row of the element's id; the row takes the next index.
    virtual SwatchItemWidget* MakeRow(quint32 elementId) = 0;
    // The rows again, one per visible element; old rows go through the event loop, since the row
    // whose handler asked for the rebuild may still be running.
    void RebuildRows(const std::vector<Velira::Element*>& shown);
    // The rows' colours (selected; used by a selected item), the assign buttons (assignable), the
    // delete buttons (never on the first row nor for an element in use) and the names.
    void ShowRowStates(bool assignable);
    // The check mark on the rows of the current element, none on the others.
    void ShowCurrentMark(const Velira::Element* current);
    void ShowThumbnails();
    void ShowThumbnail(const Velira::Element* element);
    void ShowNames();
    void ShowName(const Velira::Element* element);
    // The element of the row at index; none out of range or when it has gone.
    Velira::Element* ElementAt(int index) const;
    // The first row showing an element of that name, -1 for none.
    int IndexOfName(const QString& name) const;
    template <typename Row>
    std::vector<Row*> RowsAs() const
    {
        std::vector<Row*> typed;
        typed.reserve(rows.size());
        for (SwatchItemWidget* row : rows)
            typed.push_back(static_cast<Row*>(row));
        return typed;
    }

    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

    Velira::DialogHost* mainWindow = nullptr;

private:
    void FitWidths();
    void FitNameWidths();

    QWidget* bounds = nullptr;
    std::vector<SwatchItemWidget*> rows;
    QFrame* line = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
};
