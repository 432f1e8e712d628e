#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>

class ColorwayListItemWidget;
class QLabel;
class QVBoxLayout;

namespace Velira {
class Element;
class Material;
} // namespace Velira

// One picture in a colorway's column: the front face material of a fabric, graphic, button style,
// buttonhole style or topstitch stitch line in that colorway, framed thicker while the element is
// selected in the current colorway. A click selects the element and makes the colorway current, as
// one undo step.
class ColorwayItemWidget : public QWidget
{
    Q_OBJECT
public:
    // elementId: the element's id; stitchIndex: the line 0 to 4 of a topstitch style, else -1.
    // Without a main window a click does nothing.
    ColorwayItemWidget(ColorwayListItemWidget* owner, QWidget* mainWindow, std::uint32_t elementId, int width,
                       int colorwayIndex, int stitchIndex);

    // The picture and the border again.
    void Refresh();
    // What a click on the picture does.
    void SelectItem();

    bool eventFilter(QObject* watched, QEvent* event) override;

    Velira::Element* GetElement() const;
    std::uint32_t GetElementId() const { return elementId; }
    int GetColorwayIndex() const { return colorwayIndex; }
    int GetStitchIndex() const { return stitchIndex; }
    // The material whose thumbnail the item shows, or none.
    Velira::Material* GetShownMaterial() const;

    QLabel* label = nullptr;

private:
    ColorwayListItemWidget* owner = nullptr;
    QWidget* mainWindow = nullptr;
    std::uint32_t elementId = 0;
    int colorwayIndex = 0;
    int stitchIndex = -1;
    int itemWidth = 150;
    QVBoxLayout* verticalLayout = nullptr;
};
