#pragma once

#include "ui/dialogs/SwatchItemWidget.h"

class ButtonStyleListWidget;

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
class ButtonStyleItemWidget : public SwatchItemWidget
{
    Q_OBJECT
public:
    ButtonStyleItemWidget(ButtonStyleListWidget* list, Velira::DialogHost* mainWindow, quint32 styleId);

    // The live style of the row; none when it has gone.
    Velira::ButtonStyleBase* GetStyle() const;
    Velira::Element* GetElement() const override;
    // The picture shows the style's thumbnail (nothing when it has none).
    void ShowThumbnail() override;

public slots:
    // Deletes the selected unused styles when this one is selected, otherwise this style alone.
    void OnDelete();
    // Gives the selected buttons (buttonholes) this style, as one undo step.
    void OnAssign();

protected:
    // The style's position in the library's list of every style of its kind, under the list's
    // element type; none for a style of the other kind.
    QMimeData* DragPayload(Velira::Element& element) const override;
    // Selects, then shows the selected styles of the kind on the property page.
    void Clicked(Velira::Element& element, QMouseEvent& event) override;
    // A chosen style becomes the one new items take; the change of the current style is its record.
    std::unique_ptr<Velira::UnReFunction> Chosen(Velira::Element& element) override;
    void RefreshColorways() override;
    void dropEvent(QDropEvent* event) override;

private:
    ButtonStyleListWidget* StyleList() const;
};
