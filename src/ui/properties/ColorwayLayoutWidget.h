#pragma once

#include <QtWidgets/QWidget>

class QGridLayout;
class QLabel;

// A fixed-width container of the colorway editor: inside a colorway's column it stacks the pictures
// of one kind of element (fabrics, graphics, button styles, buttonhole styles, stitch lines); in the
// viewer it holds one colorway's snapshot.
class ColorwayLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    // mainWindow: null inside a column; width: the fixed width in pixels.
    ColorwayLayoutWidget(QWidget* owner, QWidget* mainWindow, int width);

    QGridLayout* gLayout = nullptr;
    // The viewer's snapshot label; none inside a column.
    QLabel* pictureLabel = nullptr;

private:
    QWidget* owner = nullptr;
    QWidget* mainWindow = nullptr;
};
