#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <vector>

class QComboBox;
class QLabel;

namespace Velira {
class Fabric;
class FabricShape2D;
} // namespace Velira

// The fabric or style row of a property page. Mode 34: a combo of the library's fabrics that shows
// the fabric of the bound shapes and gives a chosen fabric to them and their symmetric twins as one
// undo step; shapes without a library fabric of their own (buttons, borrowed fabrics) and hidden or
// deactivated pieces are left out.
// Modes 50 and 51: a combo of the shown button or buttonhole styles that shows the first bound
// button's (buttonhole's) style and gives a chosen style to the selected buttons (buttonholes) that
// do not have it yet, as one undo step.
class FabricSelectorWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    FabricSelectorWidget(QWidget* parent, int mode);
    ~FabricSelectorWidget() override;

    // Lists the library's fabrics and selects the first bound shape's; the caption takes the
    // differing-values colour when the bound shapes use more than one fabric. Hidden when nothing is
    // bound; bound elements without a fabric of their own show no current item.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    static constexpr int kFabrics = 34;
    static constexpr int kButtonStyles = 50;
    static constexpr int kButtonHoleStyles = 51;

    int GetMode() const { return mode; }
    QComboBox* GetCombo() const { return combo; }
    QLabel* GetCaption() const { return caption; }

private slots:
    void OnActivated(int index);

private:
    // The bound shapes that hold a library fabric, with their twins, each once.
    std::vector<Velira::FabricShape2D*> CollectShapes(bool withTwins) const;
    void BindStyles();
    void AssignButtonStyle(int index);
    void AssignButtonHoleStyle(int index);

    int mode = 0;
    QLabel* caption = nullptr;
    QComboBox* combo = nullptr;
    // The fabrics in combo order when the list was last filled.
    std::vector<Velira::Fabric*> listedFabrics;
    // The shown styles in combo order when the list was last filled (modes 50 and 51).
    std::vector<Velira::Element*> listedStyles;
};
