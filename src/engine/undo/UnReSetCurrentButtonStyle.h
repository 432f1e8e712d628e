#pragma once

#include "engine/undo/ButtonStyleListLinks.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class ButtonStyleBase;

// Another style became the current button (or buttonhole) style: the record keeps the one that
// was current and exchanges it with the library's current style on every undo and redo. It holds
// one reference on both styles, so that a purge of unreferenced styles keeps whichever it may make
// current again.
class UnReSetCurrentButtonStyle : public UnReFunctionCloth
{
public:
    // previous must be of the kind the button flag names (or none).
    UnReSetCurrentButtonStyle(Editor2D* editor, const ButtonStyleListLinks& links, ButtonStyleBase* previous,
                              bool buttonStyle);
    ~UnReSetCurrentButtonStyle() override;
    UnReSetCurrentButtonStyle(const UnReSetCurrentButtonStyle&) = delete;
    UnReSetCurrentButtonStyle& operator=(const UnReSetCurrentButtonStyle&) = delete;

    void Undo(Editor2D* /*editor*/) override { Exchange(); }
    void Redo(Editor2D* /*editor*/) override { Exchange(); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    // The current style is the one new buttons take; no file keeps it, so saved work stays saved.
    bool ChangesWork() const override { return false; }

    ButtonStyleBase* GetKeptStyle() const { return kept; }

private:
    void Exchange();

    ButtonStyleListLinks links;
    ButtonStyleBase* kept = nullptr;
    std::vector<ButtonStyleBase*> held;
    bool isButtonStyle = true;
};

} // namespace Velira
