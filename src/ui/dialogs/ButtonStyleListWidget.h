#pragma once

#include "ui/dialogs/SwatchListWidget.h"

#include <vector>

class ButtonStyleItemWidget;
class QDropEvent;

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
class ButtonStyleListWidget : public SwatchListWidget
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
    void RefreshRows() override { RefreshItems(); }
    // The rows are refreshed whatever the element: what made it current (a button placed, a garment
    // opened) may have changed which styles are in use. The element answers when a row shows it,
    // else nothing.
    std::vector<Velira::Element*> SelectElement(const Velira::Element* element);
    int ElementKind() const override { return StyleType(); }
    bool DragsWelcome() const override { return DragsAllowed(); }
    void RefreshThumbnails() { ShowThumbnails(); }
    void RefreshThumbnail(const Velira::ButtonStyleBase* style);
    void RefreshNames() { ShowNames(); }
    void RefreshName(const Velira::ButtonStyleBase* style);
    // The style of the row at index; none out of range or when the style has gone.
    Velira::ButtonStyleBase* GetStyleAt(int index) const;
    // The first row showing a style of that name, -1 for none.
    int GetIndexOfName(const QString& name) const { return IndexOfName(name); }
    // Deletes the row's style, in use or not, then rebuilds the rows.
    void DeleteItemStyle(ButtonStyleItemWidget& row);
    // Deletes the selected styles that no item uses, then rebuilds the rows.
    void DeleteSelectedStyles();

    bool IsButtonMode() const { return buttonMode; }
    std::vector<ButtonStyleItemWidget*> GetRows() const;
    // The element type the list shows: 50 for button styles, 51 for buttonhole styles.
    int StyleType() const;
    // Makes the style the current style of its kind (new items take it).
    static void MakeCurrent(Velira::ButtonStyleBase& style);

    // Drags start and drops are welcome while the program allows them; drops are taken only while no
    // long operation shows its progress.
    static bool DragsAllowed();
    static bool TakesDrops();

public slots:
    // A new style from the program's basic style file, as one undo step.
    void OnAdd();
    // A copy of every selected style, all as one undo step.
    void OnCopy();
    // One new style for the selected buttons (buttonholes), as one undo step.
    void OnAssignToNewStyle();

protected:
    SwatchItemWidget* MakeRow(quint32 styleId) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Marks (Element::SetUsed) the styles of the selected buttons (buttonholes).
    void MarkStylesOfSelectedItems();
    void MarkStylesInUse();
    void UpdateCopyButton();

    bool buttonMode = true;
};
