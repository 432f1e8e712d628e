/*
 * Keeps stitch and multi-stitch edits as two sets of copies, one to write next and one matching
 * the live objects. Both constructors run after the edit: they copy the live values, collect the
 * shapes concerned and refresh the previews and the colorway panel. Undo writes the first set into
 * the live objects, exchanges the sets and refreshes again, and redo runs the same code. The
 * shapes collected at the start are the ones marked later.
 */
#include "engine/undo/editing/UnReSetStitchProperty.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/TopStitchRefresh.h"

#include <utility>

namespace Velira {

namespace {

void MarkStitchUsers(const std::vector<Shape2D*>& shapes, int level)
{
    // The collected list may hold null entries, which are passed over.
    for (Shape2D* shape : shapes) {
        if (shape != nullptr)
            shape->MarkModified(level);
    }
}

void RefreshLinesOfStitchStyles(const std::vector<TopStitchStyleProperty*>& styles)
{
    RefreshTopStitchLinesOfStyles(ElementType::TopStitchStyleProperty,
                                  std::vector<Element*>(styles.begin(), styles.end()));
}

} // namespace

// ---- Stitch properties ----------------------------------------------------------------------

UnReSetStitchProperty::UnReSetStitchProperty(Editor2D* editor, std::vector<StitchProperty*> stitches,
                                             std::vector<StitchProperty*> valuesBefore, int level)
    : UnReFunctionCloth(editor), m_Stitches(std::move(stitches)), m_Values(std::move(valuesBefore)), m_Level(level)
{
    m_RefreshMeasures = true;
    CollectShapesUsingStitches(m_Stitches, m_Shapes);
    // Undo is what reads this flag; the constructor itself refreshes no lines, only the previews
    // below.
    m_RefreshLines = true;
    for (StitchProperty* live : m_Stitches) {
        // The copy belongs to the record. It is taken from the live stitch after the edit, so redo
        // brings back what the stitch really held, and its image is built from the copied values.
        auto* current = new StitchProperty;
        current->CopyFrom(*live);
        current->UpdateStitchImage();
        m_Current.push_back(current);
    }
    RefreshAllTopStitchStyles();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayPanel();
}

UnReSetStitchProperty::~UnReSetStitchProperty()
{
    // Undo exchanges the two vectors as a whole, so copies made here and copies handed over can
    // sit in either one; both have to be freed whichever state is live.
    for (StitchProperty* value : m_Values)
        delete value;
    for (StitchProperty* value : m_Current)
        delete value;
}

void UnReSetStitchProperty::Undo(Editor2D* /*editor*/)
{
    for (std::size_t i = 0; i < m_Stitches.size() && i < m_Values.size(); ++i) {
        // A value that is the live stitch itself is not copied onto itself; its image is still
        // updated.
        if (m_Values[i] != m_Stitches[i])
            m_Stitches[i]->CopyFrom(*m_Values[i]);
        m_Stitches[i]->UpdateStitchImage();
    }
    // The values just written now describe the live stitches, so they move to m_Current, and the
    // former live values wait in m_Values for the next step.
    std::swap(m_Values, m_Current);
    if (m_RefreshLines) {
        std::vector<TopStitchStyleProperty*> styles;
        // The styles are looked up at each undo or redo rather than stored, so the lines refreshed
        // are those of the styles using the stitches at that moment.
        Library::CollectStylesUsingStitch(m_Stitches, styles);
        RefreshLinesOfStitchStyles(styles);
    }
    RefreshAllTopStitchStyles();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayPanel();
}

int UnReSetStitchProperty::MarkShapesModified()
{
    MarkStitchUsers(m_Shapes, m_Level);
    return GetSyncLevel();
}

// ---- Multi-stitch properties ----------------------------------------------------------------

std::unique_ptr<MultiStitchProperty> UnReSetMultiStitchProperty::ReadByCopy(const MultiStitchProperty& live)
{
    // The stitches are assigned slot by slot: the copy needs as many slots as the live set. A new
    // set comes with the default five; a set of another size gets its slots made anew.
    auto copy = std::make_unique<MultiStitchProperty>();
    // A live set of five slots skips this block and fills the default ones. For a live set without
    // slots the loop makes none.
    if (copy->m_Stitches.size() != live.m_Stitches.size()) {
        copy->Clear();
        while (copy->m_Stitches.size() < live.m_Stitches.size())
            copy->CreateDefaultSlots(QString());
    }
    copy->Assign(live);
    return copy;
}

void UnReSetMultiStitchProperty::ApplyByAssign(MultiStitchProperty& live, const MultiStitchProperty& value)
{
    live.Assign(value);
}

// A null read or apply operation falls back to the full copy and Assign. The choice is made in the
// initialisers because the body already calls m_Read to take the values after the edit.
UnReSetMultiStitchProperty::UnReSetMultiStitchProperty(Editor2D* editor,
                                                       std::vector<MultiStitchProperty*> multiStitches,
                                                       std::vector<std::unique_ptr<MultiStitchProperty>> valuesBefore,
                                                       ReadOperation read, ApplyOperation apply, int level,
                                                       bool refreshLines, bool colorway)
    : UnReFunctionCloth(editor), m_Read(read != nullptr ? read : &ReadByCopy),
      m_Apply(apply != nullptr ? apply : &ApplyByAssign), m_MultiStitches(std::move(multiStitches)),
      m_Values(std::move(valuesBefore)), m_RefreshLines(refreshLines), m_Colorway(colorway), m_Level(level)
{
    m_RefreshMeasures = true;
    for (MultiStitchProperty* live : m_MultiStitches)
        m_Current.push_back(m_Read(*live));
    CollectShapesUsingMultiStitches(m_MultiStitches, m_Shapes);
    RefreshAllTopStitchStyles();
    RefreshColorways();
}

UnReSetMultiStitchProperty::~UnReSetMultiStitchProperty() = default;

void UnReSetMultiStitchProperty::Undo(Editor2D* /*editor*/)
{
    for (std::size_t i = 0; i < m_MultiStitches.size() && i < m_Values.size(); ++i) {
        // The kept value goes through the same read operation as a live object, so m_Apply
        // receives just what that operation extracts. The temporary copy is dropped after each
        // pass and the kept value stays with the record.
        const std::unique_ptr<MultiStitchProperty> value = m_Read(*m_Values[i]);
        m_Apply(*m_MultiStitches[i], *value);
    }
    std::swap(m_Values, m_Current);
    // This has to follow the exchange: m_Current now holds the values just applied, and it is
    // these kept copies that are sorted, not the live sets.
    if (m_Colorway) {
        for (const std::unique_ptr<MultiStitchProperty>& value : m_Current)
            value->SortStitchesByUse();
    }
    if (m_RefreshLines) {
        std::vector<TopStitchStyleProperty*> styles;
        Library::CollectStylesUsingMultiStitch(m_MultiStitches, styles);
        RefreshLinesOfStitchStyles(styles);
    }
    RefreshAllTopStitchStyles();
    RefreshColorways();
}

int UnReSetMultiStitchProperty::MarkShapesModified()
{
    MarkStitchUsers(m_Shapes, m_Level);
    return GetSyncLevel();
}

void UnReSetMultiStitchProperty::RefreshColorways() const
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    // Without a main frame there is no panel to bring up to date, and the values are exchanged all
    // the same.
    if (frame == nullptr)
        return;
    if (m_Colorway)
        frame->RefreshColorwayList(true);
    else
        frame->RefreshColorwayPanel();
}

} // namespace Velira
