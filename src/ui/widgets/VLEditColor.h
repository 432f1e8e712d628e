#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class VLColorPalette;

namespace Ui {

// The form of the colour slot: a caption and the swatch on one line.
class VLEditColor
{
public:
    void setupUi(QWidget* form);

    QGridLayout* baseLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lbColorName = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lbNormal = nullptr;
};

} // namespace Ui

namespace Velira {

// What a colour slot stands for; handed on with ShowPalette so that a page knows which of its
// colours asked. Pages number their kinds from 1, so the type holds any int.
enum ColorType : int
{
    ColorTypeDefault = 0
};

// A colour swatch with a caption. A press on the swatch opens the colour dialog on its colour;
// while the dialog is open its colour is passed on live through colorChanged, and on close the
// chosen colour is kept (OK) or the opened one handed back (Cancel). The typed colour controls
// override OnDoubleClicked and OnChangedColor to write the colour into their elements.
class VLEditColor : public QWidget
{
    Q_OBJECT
public:
    VLEditColor(const QString& caption, QWidget* parent);
    VLEditColor(const QString& caption, int colorKind, QWidget* parent);
    ~VLEditColor() override;

    // Shows the colour, opaque, and reports it; an invalid colour changes nothing.
    void SetColor(const QColor& colour);
    QColor GetColor() const { return currentColor; }
    // True after the last dialog run ended with OK.
    bool IsAccepted() const { return accepted; }
    // The dialog while it runs, else null.
    VLColorPalette* GetOpenDialog() const { return openDialog; }

    // Presses on the swatch open the dialog; presses on a row's arrow labels (when the slot filters
    // them) open or close the row's sub-items.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::VLEditColor ui;

signals:
    void colorChanged(QColor colour);
    void ColorSubItemShow(bool show);
    void ShowPalette(Velira::ColorType kind);

protected slots:
    // Runs the colour dialog on the colour.
    virtual void OnDoubleClicked(QColor colour);

public slots:
    virtual void OnChangedColor(QColor colour);
    virtual void OnChangeColorSpectrum(QColor colour);

private:
    void Init(const QString& caption);

protected:
    // Runs the colour dialog on the colour unless one is open: its colours reach OnChangedColor
    // while it shows, the chosen one once more on OK; CANCEL ends in OnColourDialogCancelled.
    void RunColourDialog(QColor colour);
    // The dialog was cancelled; the swatch had the colour before it opened. The plain swatch
    // reports that colour again.
    virtual void OnColourDialogCancelled(QColor colour) { OnChangedColor(colour); }

    bool accepted = false;
    VLColorPalette* openDialog = nullptr;
    QColor currentColor;
    int colorKind = ColorTypeDefault;
};

} // namespace Velira
