#pragma once

#include "ui/widgets/VLElementNameList.h"

namespace Velira {
class Fabric;
}

// The object browser's list of the fabrics the garment shows (the library's shown fabrics). In
// placement on fabric only fabrics that can be placed take part: the others' rows are disabled.
class FabricListWidget : public VLElementNameList
{
    Q_OBJECT
public:
    explicit FabricListWidget(QWidget* parent = nullptr);

    // Rebuilds the rows from the library's shown fabrics.
    void Rebuild() { RebuildRows(); }
    // The rows follow the current mode: every row's state again, and in placement on fabric a fabric
    // that no pattern can be placed on is disabled.
    void RefreshForMode();
    // A fresh list of the library's fabrics: rebuilt rows with their pictures, none highlighted.
    void ResetFromLibrary();
    // The fabric of the row; none for a row out of range.
    Velira::Fabric* GetFabricAt(int row) const;

protected:
    std::vector<Velira::Element*> Source() const override;
};
