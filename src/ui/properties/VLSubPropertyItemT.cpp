/*
 * Does the steps of a property control that need no knowledge of the edited element class: caption
 * colours, stitch refresh, undo records and redraws. The header's templates drive them. In
 * ApplyToTargets the new value is written first, then dependent stitch lines are refreshed, then
 * one undo record is pushed and both views are redrawn; a refused value makes the control show the
 * kept ones instead. The steps share the bound element list, and the undo editor is looked up anew
 * for each record.
 */
#include "ui/properties/VLSubPropertyItemT.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/UnReFunction.h"
#include "engine/undo/editing/UnReSetStitchProperty.h"
#include "engine/view/ViewRedraw.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

using namespace Velira;

namespace {

// The theme's error colour, "#rrggbb"; anything else gives the built-in highlight.
QColor HighlightFromTheme(const QString& text)
{
    const QColor fallback(200, 100, 50, 255);
    if (text.size() != 7 || text.front() != QLatin1Char('#'))
        return fallback;
    int components[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Two hex digits per component, at offsets 1, 3 and 5: "#ff8000" gives 255, 128, 0.
        components[i] = text.mid(1 + 2 * i, 2).toInt(&ok, 16);
        if (!ok)
            return fallback;
    }
    return QColor(components[0], components[1], components[2], 255);
}

template <typename Kind>
std::vector<Kind*> ElementsOf(const std::vector<Element*>& elements)
{
    std::vector<Kind*> kinds;
    AppendElementsOfType(kinds, elements);
    return kinds;
}

} // namespace

VLSubPropertyItemT::VLSubPropertyItemT()
    : highlightColor(HighlightFromTheme(g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR))
{}

VLSubPropertyItemT::~VLSubPropertyItemT() = default;

QString VLSubPropertyItemT::GetLabelStyleSheet(bool differing) const
{
    const QString* colour = &g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR;
    // A read-only control with differing elements but without the marking flag falls through to
    // the next test, so it can still get the normal colour.
    if (differing && (editable || marksDifferingWhenReadOnly))
        colour = &g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR;
    else if (editable || normalColorWhenReadOnly)
        colour = &g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR;
    return QStringLiteral("color: %1;").arg(*colour);
}

void VLSubPropertyItemT::SetLabelPalette(QObject* object, bool highlight) const
{
    SetLabelPalettes(object, nullptr, highlight);
}

void VLSubPropertyItemT::SetLabelPalettes(QObject* first, QObject* second, bool highlight) const
{
    // Starting from a default palette means a call without highlight also clears the colours an
    // earlier highlight set.
    QPalette palette;
    if (highlight) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(QPalette::All, role, highlightColor);
    }
    for (QObject* object : {first, second}) {
        // The cast gives null for a null object, which is why SetLabelPalette can pass nullptr as
        // the second one.
        if (auto* widget = qobject_cast<QWidget*>(object))
            widget->setPalette(palette);
    }
}

void VLSubPropertyItemT::RefreshStitchData(const std::vector<Element*>& bound)
{
    if (bound.empty())
        return;
    Element* first = bound.front();
    std::vector<TopStitchStyleProperty*> styles;
    // The first element alone picks the branch; elements of other kinds further down a mixed list
    // are then dropped by ElementsOf.
    if (dynamic_cast<TopStitchStyleProperty*>(first) != nullptr) {
        styles = ElementsOf<TopStitchStyleProperty>(bound);
    } else if (dynamic_cast<MultiStitchProperty*>(first) != nullptr) {
        Library::CollectStylesUsingMultiStitch(ElementsOf<MultiStitchProperty>(bound), styles);
    } else if (dynamic_cast<SewingStyleStitchProperty*>(first) != nullptr) {
        Library::CollectStylesUsingStitch(ElementsOf<StitchProperty>(bound), styles);
    } else if (dynamic_cast<SeamAllowanceProperty*>(first) != nullptr) {
        // A seam allowance shapes every band: all lines, and the page shows the new band values.
        // No style is named, and the lines of none would only show the page once more.
        Library::RegenerateAllTopStitches();
        return;
    } else if (dynamic_cast<PuckeringProperty*>(first) != nullptr) {
        Library::CollectStylesUsingPuckering(ElementsOf<PuckeringProperty>(bound), styles);
    } else {
        return;
    }
    Library::RefreshLinesOfTopStitchStyles(std::move(styles), false);
}

bool VLSubPropertyItemT::IsSewingStyleStitch(const Element* element)
{
    return dynamic_cast<const SewingStyleStitchProperty*>(element) != nullptr;
}

StitchProperty* VLSubPropertyItemT::SnapshotStitch(Element* stitch)
{
    auto* source = dynamic_cast<SewingStyleStitchProperty*>(stitch);
    if (source == nullptr)
        return nullptr;
    auto snapshot = std::make_unique<StitchProperty>();
    // The snapshot reads the stitch as it is now, so ApplyToTargets puts the old value back before
    // asking for it. For an edit from 2 to 3 the live stitch goes 3, 2, snapshot, 3, and the
    // snapshot holds 2.
    snapshot->Material2DList::CopyFrom(*source, 1);
    snapshot->CopyParameters(*source);
    // Ownership passes to the caller, which hands the pointer on through PushStitchRecord.
    return snapshot.release();
}

void VLSubPropertyItemT::PushStitchRecord(const std::vector<Element*>& stitches, std::vector<StitchProperty*> snapshots,
                                          int syncLevel)
{
    std::vector<StitchProperty*> live;
    // A failed cast still adds a null entry, so that live and snapshots keep matching indices.
    for (Element* element : stitches)
        live.push_back(dynamic_cast<StitchProperty*>(element));
    PushUndoRecord(
        std::make_unique<UnReSetStitchProperty>(GetUndoEditor(), std::move(live), std::move(snapshots), syncLevel));
}

Editor2D* VLSubPropertyItemT::GetUndoEditor()
{
    // In sketch mode the pages edit the current sketch's strokes, whose steps are the sketch's own:
    // its undo is the one Ctrl+Z and Edit > Undo run there.
    if (PlayMode() == PlayModeSketch)
        if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()))
            return sketch;
    // Sketch mode also ends here when the current 2D editor is not a SketchEditor.
    return Library::GetPatternEditor();
}

void VLSubPropertyItemT::PushUndoRecord(std::unique_ptr<UnReFunction> record)
{
    // Without an editor the record is destroyed on return: the edit stays, but has no undo step.
    if (Editor2D* editor = GetUndoEditor())
        editor->PushBackUndoStack(std::move(record));
}

void VLSubPropertyItemT::ShowKeptValues()
{
    // A copy: binding replaces the list.
    const std::vector<Element*> bound = targetElements;
    // A virtual call: the control's override does the showing, as the base version does nothing.
    SetTargetElements(bound);
}

void VLSubPropertyItemT::RedrawViews()
{
    RedrawBothViews(Services::Get<MainFrameBase>());
}

void CollectElementMaterials(std::vector<Material*>& out, const std::vector<Element*>& elements, int side)
{
    for (Element* element : elements) {
        if (element == nullptr)
            continue;
        // The list is not cleared first, and a material shared by two elements is added twice.
        if (Material* material = element->GetMaterial(side))
            out.push_back(material);
    }
}
