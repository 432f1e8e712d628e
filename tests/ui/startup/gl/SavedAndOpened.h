#pragma once

// The end of a road: the garment saved as a person saves it, and opened again from the file, equal
// to what was saved. Every save is read back before it replaces anything, so a garment the program
// saves opens again; these roads show it after the work they walked.
#include "ProgramRoad.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace saved_and_opened {

using namespace Velira;

// A piece as the file keeps it: its name, its outline in the 2D window, where its mesh stands in
// the 3D window, its fabric, and whether it is a button.
struct PieceSeen
{
    QString name;
    std::vector<vec2> outline;
    std::vector<float> positions3D;
    QString fabric;
    PatternPhysicalProperty physical;
    bool button = false;
};

struct GarmentSeen
{
    std::vector<PieceSeen> pieces;
    std::size_t seams = 0;
};

inline GarmentSeen SeeGarment()
{
    GarmentSeen seen;
    PatternEditor* editor = Library::GetPatternEditor();
    for (Pattern* piece : editor->patterns) {
        PieceSeen one;
        one.name = piece->name;
        piece->GetOutlinePolygon(one.outline);
        one.positions3D = piece->positions3D;
        if (piece->HasFabric()) {
            one.fabric = piece->GetFabric()->name;
            one.physical = piece->GetFabric()->GetPhysicalProperty();
        }
        one.button = dynamic_cast<ButtonHead*>(piece) != nullptr;
        seen.pieces.push_back(one);
    }
    seen.seams = editor->seamLinePairs.size();
    return seen;
}

// The furthest two lists of coordinates lie apart, or infinity when their lengths differ.
template <typename Point>
float Furthest(const std::vector<Point>& a, const std::vector<Point>& b)
{
    if (a.size() != b.size())
        return INFINITY;
    float furthest = 0.f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if constexpr (std::is_same_v<Point, float>)
            furthest = std::max(furthest, std::fabs(a[i] - b[i]));
        else
            furthest = std::max(furthest, Length(a[i] - b[i]));
    }
    return furthest;
}

inline void ExpectEqual(const GarmentSeen& saved, const GarmentSeen& opened)
{
    ASSERT_EQ(opened.pieces.size(), saved.pieces.size()) << "the pieces and buttons";
    EXPECT_EQ(opened.seams, saved.seams) << "the seams";
    for (std::size_t i = 0; i < saved.pieces.size(); ++i) {
        const PieceSeen& was = saved.pieces[i];
        const PieceSeen& is = opened.pieces[i];
        SCOPED_TRACE(std::to_string(i) + " " + was.name.toStdString() + (was.button ? " (a button)" : ""));
        // A button's record keeps no name: the open names it anew.
        if (!was.button) {
            EXPECT_EQ(is.name, was.name);
        }
        EXPECT_EQ(is.button, was.button);
        EXPECT_LT(Furthest(is.outline, was.outline), 0.01f) << "the outline";
        EXPECT_LT(Furthest(is.positions3D, was.positions3D), 0.01f) << "where it stands in the 3D window";
        EXPECT_EQ(is.fabric, was.fabric);
        EXPECT_TRUE(is.physical.IsEqual(was.physical)) << "the fabric's physical properties";
    }
}

// File > Save > Garment under path (a new name, asked in the dialog), then File > Open > Garment of
// that file, NO at the pose question: no box but the pose question, and
// the garment is back as it was saved. The simulation waits meanwhile, so that what was saved stands still.
inline void SaveAndOpenAgain(VeliraRuzivodi& window, program_road::Watcher& watcher, const QString& path)
{
    window.StopView3DTimer();
    const GarmentSeen saved = SeeGarment();
    watcher.boxes.clear();
    watcher.typed = path;
    program_road::ClickMenuEntry(window.ui.myMenuBar, {window.ui.menu_File, window.ui.menu_SaveFile},
                                 window.ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000))
        << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    watcher.typed.clear();
    EXPECT_TRUE(watcher.boxes.isEmpty()) << "the save shows no box: "
                                         << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_FALSE(window.IsModified()) << "saved";

    watcher.boxes.clear();
    watcher.typed = path;
    program_road::ClickMenuEntry(window.ui.myMenuBar, {window.ui.menu_File, window.ui.menu_OpenFile},
                                 window.ui.action_FileLoadCloth);
    QTest::qWait(200);
    watcher.typed.clear();
    watcher.boxes.removeAll(QStringLiteral("Load Pose & Size"));
    EXPECT_TRUE(watcher.boxes.isEmpty()) << watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, path);
    ExpectEqual(saved, SeeGarment());
    window.StartView3DTimer();
}

} // namespace saved_and_opened
