#pragma once

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/FabricPropertyWidget.h"

#include "PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The fabric page shown on its own for fabrics the test adds to the library and selects; the
// undo steps a test makes are counted from its set-up, and its records and fabrics go at the end.
class FabricPageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = Velira::GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Velira::Library::DeselectAll();
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Velira::Library::DeselectAll();
        page.reset();
        editor->RemoveGarmentUndoRecords();
        for (Velira::Fabric* fabric : added)
            fabric->MinusRefer();
        Velira::Library::PurgeFabricsAndMaterials();
    }

    Velira::Fabric* AddSelectedFabric(const char* name)
    {
        auto* fabric = new Velira::Fabric(QLatin1String(name), false);
        ++fabric->referCount;
        Velira::Library::AddFabric(fabric, false);
        fabric->Select();
        added.push_back(fabric);
        return fabric;
    }
    void Show(const std::vector<Velira::Element*>& fabrics)
    {
        page = std::make_unique<FabricPropertyWidget>(nullptr);
        page->resize(330, 900);
        page->move(40, 20);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        page->SetTargetElements(fabrics);
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    Velira::PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::vector<Velira::Fabric*> added;
    std::unique_ptr<FabricPropertyWidget> page;
    int start = 0;
};
