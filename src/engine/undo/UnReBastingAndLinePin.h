#pragma once

#include "engine/undo/UnReFunctionCloth.h"

#include <memory>

namespace Velira {

class Basting;
class Line;
class Tack;
class TackOnAvatar;

// A line pinned to an avatar tape, or its tape pin removed: the record keeps the tape index and
// path point count of the state that is not live and exchanges them with the line's; the cloth's
// simulation state is discarded each time.
class UnReSetLinePin : public UnReFunctionCloth
{
public:
    // tapeIndex and pointCount: the line's values before the change.
    UnReSetLinePin(Editor2D* editor, Line* line, int tapeIndex, int pointCount);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    Line* m_Line = nullptr;
    int m_TapeIndex = -1;
    int m_TapePointCount = 0;
};

// A tack (on the cloth or on the avatar) moved by the basting tool: the record, made before the
// move, keeps a copy of the tack's content of the state that is not live and exchanges it with the
// live tack. Exactly one of the two pairs is set; another kind of basting records nothing.
class UnReMoveBasting : public UnReFunctionCloth
{
public:
    UnReMoveBasting(Editor2D* editor, Basting* basting);
    ~UnReMoveBasting() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    std::unique_ptr<Tack> m_TackCopy;
    Tack* m_Tack = nullptr;
    std::unique_ptr<TackOnAvatar> m_TackOnAvatarCopy;
    TackOnAvatar* m_TackOnAvatar = nullptr;
};

} // namespace Velira
