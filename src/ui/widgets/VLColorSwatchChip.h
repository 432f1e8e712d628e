#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class VLColorPalette;
struct ColorSwatchRecord;

// One named colour of the colour dialog: a square of the colour and its name. A custom chip (source
// 0) shows an entry of the dialog's custom list, can be renamed in place and takes dropped chips; a
// swatch chip (source 1) shows an entry of the current swatch tab and is read-only. A press makes
// the chip's colour the dialog's current colour; a drag moves the chip.
class VLColorSwatchChip : public QWidget
{
    Q_OBJECT
public:
    VLColorSwatchChip(VLColorPalette* palette, int index, float scale, int nameMaxWidth, int source,
                      const int* showNames);
    ~VLColorSwatchChip() override;

    // The record the chip shows (by its index in the custom list or the current swatch tab).
    ColorSwatchRecord* GetSwatchColor() const;
    void UpdateColorPixmap();
    void SetScale(float scale);

    int index = -1;
    int source = 0;

    QLabel* GetColorLabel() const { return colorLabel; }
    QLabel* GetNameLabel() const { return nameLabel; }
    QLineEdit* GetNameEdit() const { return nameEdit; }
    QWidget* GetGuideLine() const { return guideLine; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OntextChanged(const QString& text);
    void OnreturnPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The zoom of the palette that holds chips of this kind.
    float OwnerScale() const;
    // Asks for a new name in a small dialog showing the colour.
    void AskName();
    void RestoreSquare();

    VLColorPalette* palette = nullptr;
    float scale = 1.0f;
    int showNames = 1;
    QPoint pressPosition;
    bool pressed = false;
    bool nameEdited = false;
    QWidget* guideLine = nullptr;
    QLabel* colorLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
};
