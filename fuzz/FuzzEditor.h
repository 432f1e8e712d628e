#pragma once

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"

#include <QtCore/QStringList>

#include <vector>

namespace VeliraFuzz {

// The main window's part in an import: the size and turn it answers the size question with (or a
// cancel), the size lists it is shown.
class FuzzFrame : public Velira::MainFrameBase
{
public:
    bool ChoosePatternSize(const QString& title, const QStringList& names, int& size, int& turn) override;
    int chosenSize = 0;
    int turn = 0;
    bool accept = true;
};

// The 2D window's editor as an import finds it: the library's current editor with the default fabric,
// holding a garment of one square piece of 100 x 80 mm; the main frame answers the import's
// questions. What the import brought goes with it, as the program's next garment clears it.
class FuzzEditor
{
public:
    FuzzEditor();
    ~FuzzEditor();
    FuzzEditor(const FuzzEditor&) = delete;
    FuzzEditor& operator=(const FuzzEditor&) = delete;

    // A replacing import clears the garment: the reference the creator kept to the piece goes
    // first, as no one else holds a piece in the program once the garment is cleared.
    void ReleaseFirst();
    // The pieces of the garment, in order.
    std::vector<Velira::Pattern*> Pieces() const;
    // Aborts unless every piece's mesh is whole: no more vertices than a piece may have, every
    // triangle over vertices of the mesh, every position a number within the scene.
    void CheckPieceMeshes(const char* target) const;

private:
    Velira::PatternEditor* const previous;
    bool madeFabric = false;

public:
    FuzzFrame frame;
    Velira::ScopedService<Velira::MainFrameBase> frameSlot{&frame};
    Velira::PatternEditor editor;
    // The piece the garment held before the import; none once released.
    Velira::Pattern* first = nullptr;
};

} // namespace VeliraFuzz
