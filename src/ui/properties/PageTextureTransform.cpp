/*
 * Lets the user edit the angle and repeat size of the textures on one fabric face, and holds two
 * helpers for painting and binding fabric sub-pages. The constructor prepares the layout, then
 * adds three rows per texture and the aspect lock, whose accessors carry the face chosen at
 * construction. SetTargetElements passes the selection through ShowFabricSubPage and then shows or
 * hides the map rows. The stored option decides at construction which rows exist, while the live
 * graphic options decide at each binding whether those are visible.
 */
#include "ui/properties/PageTextureTransform.h"

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QSettings>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStyleOption>

#include <limits>

using namespace Velira;

namespace {

using FabricBox = VLDoubleSpinboxT<Fabric, float>;

// The setters take a float, so a larger number in the double box could not be passed on to them.
constexpr double kLargestMapValue = std::numeric_limits<float>::max();

// The box range and decimals, set with the control's signals off so that setting them applies
// nothing.
FabricBox* TransformRow(QWidget* page, const QString& caption, bool zeroAllowed, FabricBox::Setter set,
                        FabricBox::Getter get, double limit, int decimals)
{
    auto* control = new FabricBox(std::move(set), std::move(get), zeroAllowed, caption, page);
    control->ConnectSignals(false);
    control->spinBox->setRange(-limit, limit);
    // A negative count leaves the box's own decimals alone: the angle rows pass -1, the size rows
    // pass 2.
    if (decimals >= 0)
        control->spinBox->setDecimals(decimals);
    control->ConnectSignals(true);
    return control;
}

} // namespace

void PaintStyledBackground(QWidget* widget)
{
    // initFrom copies the widget's rectangle, palette and state into the option, which the style
    // needs to draw the right background. Qt allows a painter on a widget only during its paint
    // event, so this must be called from there.
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

bool ShowFabricSubPage(QWidget* page, const std::vector<Element*>& targets,
                       const std::vector<VLSubPropertyItemT*>& controls)
{
    if (targets.empty()) {
        page->hide();
        return false;
    }
    page->show();
    // A null first element takes -1 in place of its type, so it is not dereferenced.
    const int firstType = targets.front() != nullptr ? targets.front()->type : -1;
    if (firstType != ElementType::PatternOutline && firstType != ElementType::Fabric)
        return true;
    // Copies: a control may bind the page again while the loop runs.
    const std::vector<VLSubPropertyItemT*> bound = controls;
    // The list is copied as well, because a caller may pass the page's own stored targets, which a
    // new binding would replace in mid-loop.
    const std::vector<Element*> elements = targets;
    for (VLSubPropertyItemT* control : bound)
        control->SetTargetElements(elements);
    return true;
}

PageTextureTransform::PageTextureTransform(QWidget* parent, int mode) : QWidget(parent), faceMode(mode)
{
    SetupPage();
    const QString unitSuffix = QStringLiteral(" (") + Library::GetUnitSuffix() + QStringLiteral(")");
    // Without shaders no map is ever drawn, so its rows are not built at all.
    const QSettings options(GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"));
    // Only the exact text "false" leaves the map rows out; a setting that was never stored reads
    // as another text, so the rows are built.
    const bool buildMapRows = options.value(QStringLiteral("useShader")).toString() != QLatin1String("false");

    // The first argument is the index under which the controls are later found, so it must agree
    // with the map numbers the getters accept.
    AddMapRows(0, Texture::kBaseTexture, tr("Angle"), tr("Width"), tr("Height"), unitSuffix);
    if (buildMapRows) {
        AddMapRows(1, Texture::kNormalMap, tr("Normal Map Angle"), tr("Normal Map Width"), tr("Normal Map Height"),
                   unitSuffix);
        AddMapRows(2, Texture::kSpecularMap, tr("Specular Map Angle"), tr("Specular Map Width"),
                   tr("Specular Map Height"), unitSuffix);
    }
    const int face = faceMode;
    // The face is captured by value, since the accessors run long after the constructor has
    // returned.
    aspectLock = new VLCheckboxT<Fabric, bool>(
        [face](Fabric& fabric, bool lock) { fabric.SetTransformLockAspectRatio(face, lock); },
        [face](const Fabric& fabric) { return const_cast<Fabric&>(fabric).GetTransformLockAspectRatio(face); },
        tr("Lock Aspect Ratio"), this);
    AddPropertyItem(aspectLock, baseLayout, true);

    AddSpacerLayout(baseLayout);
    setStyleSheet(QStringLiteral("background: %1;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
}

PageTextureTransform::~PageTextureTransform() = default;

void PageTextureTransform::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("TextureTransform"), false);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A null entry means that the row was not built; SetTargetElements and HasMapRows test for it.
    // This has to run before AddMapRows, or it would wipe the rows recorded there.
    mapRows.fill(nullptr);
}

// Builds the three rows of one texture, links them so that they refresh each other, and files them
// under the map index. The lambdas capture the face and texture type by value because they outlive
// this call.
void PageTextureTransform::AddMapRows(int map, int textureType, const QString& angleCaption,
                                      const QString& widthCaption, const QString& heightCaption,
                                      const QString& unitSuffix)
{
    // The getters only read; the fabric's accessors are not const because they look the face up.
    const int face = faceMode;
    // Any angle is taken: the texture brings it into one turn, and the box then shows that.
    auto* angleRow = TransformRow(
        this, angleCaption, true,
        [face, textureType](Fabric& fabric, float degrees) { fabric.SetTransformAngle(face, textureType, degrees); },
        [face, textureType](const Fabric& fabric) {
            return const_cast<Fabric&>(fabric).GetTransformAngle(face, textureType);
        },
        kLargestMapValue, -1);
    auto* widthRow = TransformRow(
        this, widthCaption + unitSuffix, false,
        [face, textureType](Fabric& fabric, float value) { fabric.SetTransformWidth(face, textureType, value); },
        [face, textureType](const Fabric& fabric) {
            return const_cast<Fabric&>(fabric).GetTransformWidth(face, textureType);
        },
        kLargestMapValue, 2);
    auto* heightRow = TransformRow(
        this, heightCaption + unitSuffix, false,
        [face, textureType](Fabric& fabric, float value) { fabric.SetTransformHeight(face, textureType, value); },
        [face, textureType](const Fabric& fabric) {
            return const_cast<Fabric&>(fabric).GetTransformHeight(face, textureType);
        },
        kLargestMapValue, 2);
    // The fabric brings an angle into one turn (-90 is stored as 270): the row shows it as stored.
    angleRow->linkedControls.push_back(angleRow);
    // With the aspect lock on a new width changes the height too, and the other way round.
    widthRow->linkedControls.push_back(heightRow);
    // Both directions are needed, since either size can be the one that is edited.
    heightRow->linkedControls.push_back(widthRow);

    angle[std::size_t(map)] = angleRow;
    width[std::size_t(map)] = widthRow;
    height[std::size_t(map)] = heightRow;
    // A braced list is evaluated from left to right, so the rows enter the layout as angle, width,
    // height.
    VLPropertyItem* rows[3] = {AddPropertyItem(angleRow, baseLayout, true), AddPropertyItem(widthRow, baseLayout, true),
                               AddPropertyItem(heightRow, baseLayout, true)};
    // The base texture is not recorded, so its rows stay visible whatever the options say. Map 1
    // fills places 0 to 2 and map 2 fills places 3 to 5.
    if (map > 0) {
        for (std::size_t i = 0; i < 3; ++i)
            mapRows[std::size_t(map - 1) * 3 + i] = rows[i];
    }
}

void PageTextureTransform::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    // A hidden page needs no further work, so the map rows are left as they are.
    if (!ShowFabricSubPage(this, targetElements, registeredControls))
        return;
    // Read anew at each binding, so a changed graphic option shows the next time the page gets its
    // targets.
    const GraphicOptions& options = GraphicOptions::Get();
    const bool showMaps = options.useShader && options.useNormalBump;
    for (VLPropertyItem* row : mapRows) {
        if (row != nullptr)
            row->setVisible(showMaps);
    }
}

void PageTextureTransform::paintEvent(QPaintEvent* /*event*/)
{
    PaintStyledBackground(this);
}
