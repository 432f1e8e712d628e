#pragma once

#include "engine/seam/Basting.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;

// A fastened pair: a button held in a buttonhole by the tacks the pair owns.
class ButtonArbiter
{
public:
    ButtonArbiter() = default;
    // Fastens button through buttonHole: both halves are marked fastened and the pair's tacks made.
    ButtonArbiter(ButtonHead* button, ButtonHole* buttonHole);
    ButtonArbiter(const ButtonArbiter&) = delete;
    ButtonArbiter& operator=(const ButtonArbiter&) = delete;
    virtual ~ButtonArbiter() = default;

    // Deletes the pair's tacks.
    void ReleaseRecords() { tacks.clear(); }
    // Makes the pair's tacks again, while both halves are validly placed: the button's record 0 to
    // the hole's bottom lock point, then the button's anchor 0 to the hole's top lock point (each
    // when that lock point lies on a triangle of its pattern); then the button ties itself again
    // (fastened, it leaves its anchor to the pair).
    void Rebuild();
    // Locates every tack end on its pattern's mesh again (after the patterns were re-meshed).
    void RefreshTackPoints();
    // The first tack, faint in the tack line colour with its ends, while both placements are
    // valid.
    void Draw(const std::vector<Mesh*>& bodies) const;

    // ---- The record of the garment file ----------------------------------------------------------
    // The positions of the button and of the buttonhole in the buttons and buttonholes the garment
    // file holds, in the order they are written; -1 when absent.
    qint32 GetHeadWriteIndex(const std::vector<ButtonHead*>& writtenButtons) const;
    qint32 GetHoleWriteIndex(const std::vector<ButtonHole*>& writtenButtonHoles) const;
    // The head position, then the hole position; both must be found.
    void Write(FILE* stream, const std::vector<ButtonHead*>& writtenButtons,
               const std::vector<ButtonHole*>& writtenButtonHoles) const;
    // Takes the button and the buttonhole at the stored positions of those the file held, in the
    // order they were read, marks both fastened and makes the pair's tacks. False when the record is
    // short or a position names none of them (the file is damaged); the pair is then left as it was.
    bool Read(FILE* stream, const std::vector<ButtonHead*>& readButtons,
              const std::vector<ButtonHole*>& readButtonHoles);
    // ---------------------------------------------------------------------------------------------

    ButtonHead* head = nullptr; // not owned
    ButtonHole* hole = nullptr; // not owned
    std::vector<std::unique_ptr<Basting>> tacks;
};

} // namespace Velira
