#pragma once

// The main window showing its 2D pattern window alone on a real X screen, with a garment of pieces
// made in code on the program's pattern editor: the fixture of the tests that use the 2D window as a
// person does.
#include "engine/core/CurrentInputState.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/scene/camera/Camera.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QDockWidget>

#include <cstdint>
#include <vector>

namespace VeliraTest {

using namespace Velira;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The main window showing its 2D window alone, kWidth x kHeight pixels, with a garment of two (or
// more) 100 x 80 pieces side by side, 50 apart, the view fitted on them.
struct PatternWindow
{
    explicit PatternWindow(int pieces = 2)
    {
        Library::CreateDefaultFabric();
        mainWindow.dockWidget_Avatar->hide();
        mainWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        widget = mainWindow.view2DWidget;
        mainWindow.resize(mainWindow.size() + QSize(kWidth, kHeight) - widget->size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->size() == QSize(kWidth, kHeight); }));
        widget->installEventFilter(&paints);
        scene = widget->GetScene();
        editor = scene->GetEditor();
        for (int i = 0; i < pieces; ++i) {
            const float left = 150.f * static_cast<float>(i);
            auto* piece = new Pattern(std::vector<vec2>{{left, 0}, {left + 100, 0}, {left + 100, 80}, {left, 80}});
            ++piece->referCount;
            editor->AddPatternWithUndo(piece, false);
        }
        Paint();
        editor->FitViewToPatterns();
    }
    ~PatternWindow()
    {
        editor->RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        for (Pattern* pattern : editor->patterns)
            --pattern->referCount;
        editor->patterns.clear();
        // The sub-layer links name the pieces that go now.
        editor->subLayers.clear();
        editor->ResetInteraction();
        editor->SetEditMode(EditMode::CreatePattern);
        Library::DeselectAll();
        Library::PurgeUnreferencedElements(true);
        Library::PurgeUnreferencedElements(false);
        Library::ReleaseDefaultFabric();
        CurrentInputState::Get() = CurrentInputState();
    }
    // The window paints itself again; its picture once it has.
    QImage Paint()
    {
        const int before = paints.count;
        widget->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > before; }));
        return widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
    // The window pixel of a point of the pattern plane.
    QPoint PixelOf(const vec2& world) const
    {
        const vec2 screen = editor->camera->WorldToScreen(vec3{world.x, world.y, 0.f});
        return {static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y)};
    }
    // A checkable action of the main window's form: the form's own where it has one, else a new one
    // of that name.
    QAction* AddAction(const char* name, bool checked)
    {
        auto* action = mainWindow.findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (action == nullptr) {
            action = new QAction(&mainWindow);
            action->setObjectName(QLatin1String(name));
        }
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    }
    // Counts the paint events of the 2D window's widget (seen before the graphics view paints).
    struct PaintCounter : QObject
    {
        int count = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } paints;
    VeliraRuzivodi mainWindow;
    View2DWidget* widget = nullptr;
    QtView2D* scene = nullptr;
    PatternEditor* editor = nullptr;
};

// The length unit the program shows lengths in while this lives (millimetres, 4, again after).
struct UnitMode
{
    explicit UnitMode(std::uint32_t unit) { Library::GetState().lengthUnit = unit; }
    ~UnitMode() { Library::GetState().lengthUnit = 4; }
    UnitMode(const UnitMode&) = delete;
    UnitMode& operator=(const UnitMode&) = delete;
};

// The extent of a shape's outline.
inline vec2 Extent(Shape2D& shape)
{
    shape.UpdateBounds(false);
    return shape.m_BoundingRectangle.m_Max - shape.m_BoundingRectangle.m_Min;
}

// The background between the pieces, halfway between grid lines.
inline bool IsBackground(const QImage& image, const QPoint& p, const QPoint& reference)
{
    return image.pixel(p) == image.pixel(reference);
}

// Whether a pixel within radius of p differs from the background.
inline bool DrawnNear(const QImage& image, const QPoint& p, int radius, const QPoint& reference)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (!IsBackground(image, p + QPoint(dx, dy), reference))
                return true;
        }
    }
    return false;
}

} // namespace VeliraTest
