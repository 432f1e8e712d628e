#pragma once

#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class MultiStitchProperty;
class Shape2D;
class StitchProperty;

// An edit of stitch properties (the stitches topstitch styles are built from), kept by value: one
// copy per live stitch of the values that are not live (the values before the edit at first) and
// one of the live values. Undo and redo copy the kept values into the live stitches, exchange the
// two sets, refresh the lines of the styles that use the stitches and every style's preview.
class UnReSetStitchProperty : public UnReFunctionCloth
{
public:
    // valuesBefore: the creator's copies, one per stitch, handed over to the record.
    UnReSetStitchProperty(Editor2D* editor, std::vector<StitchProperty*> stitches,
                          std::vector<StitchProperty*> valuesBefore, int level);
    ~UnReSetStitchProperty() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return m_Level; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Shape2D*> m_Shapes;
    std::vector<StitchProperty*> m_Stitches;
    // Owned: the values the next undo or redo copies in, and the live ones.
    std::vector<StitchProperty*> m_Values;
    std::vector<StitchProperty*> m_Current;
    bool m_RefreshLines = true;
    int m_Level = 0;
};

// The same for multi-stitch properties, with a colorway mode: it rebuilds the colorway panel
// rather than refreshing it and, after each undo or redo, puts the in-use stitches of the applied
// values first.
class UnReSetMultiStitchProperty : public UnReFunctionCloth
{
public:
    using ReadOperation = std::unique_ptr<MultiStitchProperty> (*)(const MultiStitchProperty& live);
    using ApplyOperation = void (*)(MultiStitchProperty& live, const MultiStitchProperty& value);

    // A copy of the live object, and Assign.
    static std::unique_ptr<MultiStitchProperty> ReadByCopy(const MultiStitchProperty& live);
    static void ApplyByAssign(MultiStitchProperty& live, const MultiStitchProperty& value);

    UnReSetMultiStitchProperty(Editor2D* editor, std::vector<MultiStitchProperty*> multiStitches,
                               std::vector<std::unique_ptr<MultiStitchProperty>> valuesBefore, ReadOperation read,
                               ApplyOperation apply, int level, bool refreshLines, bool colorway);
    ~UnReSetMultiStitchProperty() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return m_Level; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Shape2D*> m_Shapes;
    ReadOperation m_Read = nullptr;
    ApplyOperation m_Apply = nullptr;
    std::vector<MultiStitchProperty*> m_MultiStitches;
    std::vector<std::unique_ptr<MultiStitchProperty>> m_Values;
    std::vector<std::unique_ptr<MultiStitchProperty>> m_Current;
    bool m_RefreshLines = true;
    bool m_Colorway = false;
    int m_Level = 0;

private:
    void RefreshColorways() const;
};

} // namespace Velira
