#pragma once

#include "ui/widgets/VLElementNameList.h"

namespace Velira {
class ButtonHeadStyle;
class ButtonHoleStyle;
class ButtonStyleBase;
} // namespace Velira

// The object browser's list of the button styles, or of the buttonhole styles, the garment shows
// (the library's shown styles of the kind).
class ButtonStyleListWidget : public VLElementNameList
{
    Q_OBJECT
public:
    enum Kind
    {
        ButtonHeads,
        ButtonHoles
    };
    ButtonStyleListWidget(Kind kind, QWidget* parent = nullptr);

    // Rebuilds the rows from the library's shown styles.
    void UpdateStyleList() { RebuildRows(); }
    Kind GetKind() const { return kind; }
    // The style of the row as a button style or as a buttonhole style; none for a row out of range or
    // a style of the other kind.
    Velira::ButtonHeadStyle* GetButtonStyle(int row) const;
    Velira::ButtonHoleStyle* GetButtonHoleStyle(int row) const;

protected:
    std::vector<Velira::Element*> Source() const override;

private:
    Kind kind;
};
