#pragma once

#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class Shape2D;
class TopStitchStyleProperty;

// A topstitch style preset loaded into styles of the list. The record owns one style per target
// holding the contents that are not live (the former ones at first); undo and redo exchange each
// target's name, stitches and picture with its copy and refresh the lines that use the targets.
class UnReLoadTopStitchStyle : public UnReFunctionCloth
{
public:
    // Made after the targets took the preset; copies are handed over.
    UnReLoadTopStitchStyle(Editor2D* editor, std::vector<TopStitchStyleProperty*> copies,
                           std::vector<TopStitchStyleProperty*> targets);
    ~UnReLoadTopStitchStyle() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return m_Level; }
    // Every pattern the editor had when the record was made.
    int MarkShapesModified() override;

    std::vector<Shape2D*> m_Patterns;
    int m_Level = 4;
    std::vector<TopStitchStyleProperty*> m_Copies;
    std::vector<TopStitchStyleProperty*> m_Targets;

private:
    void Refresh(Editor2D* editor);
};

} // namespace Velira
