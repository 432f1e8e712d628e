#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <vector>

class ButtonStyleItemWidget;
class QDropEvent;
class QFrame;
class QMimeData;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace Velira {
class ButtonStyleBase;
class DialogHost;
class Element;
} // namespace Velira

// The panel of the garment's button styles (buttonMode) or buttonhole styles: ADD, COPY and ASSIGN
// above a scrolling column of rows, one ButtonStyleItemWidget per visible style of the library's
// shown list of the kind, in list order. The rows mark the current style, the selected styles and
// those the selected items use; the styles themselves live in the library, the rows know them by id.
// Style files dropped on the panel become new styles, as one undo step.
class ButtonStyleListWidget : public QWidget
{
    Q_OBJECT
public:
    // container bounds the panel's width; mainWindow (may be null) shows the property page.
    ButtonStyleListWidget(QWidget* container, Velira::DialogHost* mainWindow, bool buttonMode);

    // The rows again from the shown styles of the kind; old rows go through the event loop, since
    // the row whose handler asked for the rebuild may still be running.
    void UpdateStyleList();
    // Reads the style files of the list's kind (.btn or .bth; others are passed over) and adds them
    // to the styles in one undo step, the last one current. False, and nothing added, when a path
    // is empty or a file cannot be read (its reader said why), or none is of the kind.
    bool AddStyleFiles(const QStringList& paths);
    // The marks, the buttons' states and the rows' colours, names and check marks.
    void RefreshItems();
    void RefreshThumbnails();
    void RefreshThumbnail(const Velira::ButtonStyleBase* style);
    void RefreshNames();
    void RefreshName(const Velira::ButtonStyleBase* style);
    // The selected styles of the rows, in row order, after the marks are refreshed.
    std::vector<Velira::ButtonStyleBase*> GetSelectedStyles();
    // The style of the row at index; none out of range or when the style has gone.
    Velira::ButtonStyleBase* GetStyleAt(int index) const;
    // The first row showing the style, -1 for none.
    int GetIndexOfStyle(const Velira::ButtonStyleBase* style) const;
    // The first row showing a style of that name, -1 for none.
    int GetIndexOfName(const QString& name) const;
    // When a row shows the element, the marks are refreshed and the element answers; else nothing.
    std::vector<Velira::Element*> SelectElement(const Velira::Element* element);
    // Deletes the row's style, in use or not, then rebuilds the rows.
    void DeleteItemStyle(ButtonStyleItemWidget& row);
    // Deletes the selected styles that no item uses, then rebuilds the rows.
    void DeleteSelectedStyles();

    bool IsButtonMode() const { return buttonMode; }
    int GetRowCount() const { return static_cast<int>(items.size()); }
    const std::vector<ButtonStyleItemWidget*>& GetRows() const { return items; }
    Velira::DialogHost* GetMainWindow() const { return mainWindow; }
    // The element type the list shows: 50 for button styles, 51 for buttonhole styles.
    int StyleType() const;
    // Makes the style the current style of its kind (new items take it).
    static void MakeCurrent(Velira::ButtonStyleBase& style);

    // Drags start and drops are welcome while the program allows them; drops are taken only while no
    // long operation shows its progress.
    static bool DragsAllowed();
    static bool TakesDrops();
    // The dropped files in order; a drop of a web page's HTML names one file by its text. An entry
    // is empty where a URL names no file.
    static QStringList DroppedPaths(const QMimeData& data);

    // The row a Shift-click ranges from, -1 for none; the main frame sets it too.
    int anchorIndex = -1;

    QPushButton* pushButtonAdd = nullptr;
    QPushButton* pushButtonCopy = nullptr;
    QPushButton* pushButtonAssign = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;

public slots:
    // A new style from the program's basic style file, as one undo step.
    void OnAdd();
    // A copy of every selected style, all as one undo step.
    void OnCopy();
    // One new style for the selected buttons (buttonholes), as one undo step.
    void OnAssignToNewStyle();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Marks (Element::SetUsed) the styles of the selected buttons (buttonholes).
    void MarkStylesOfSelectedItems();
    void MarkStylesInUse();
    void RefreshCurrentMarks();
    void UpdateCopyButton();
    void AdjustWidth();
    void RefreshNameWidths();

    QWidget* container = nullptr;
    Velira::DialogHost* mainWindow = nullptr;
    bool buttonMode = true;
    std::vector<ButtonStyleItemWidget*> items;
    QFrame* line = nullptr;
    QVBoxLayout* styleLayout = nullptr;
};
