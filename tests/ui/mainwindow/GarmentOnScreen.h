#pragma once

// The garment's road on the started program as a person walks it: rectangles of a typed size with
// the rectangle tool (StartedProgram's), File > Save As > Garment and File > Open > Garment through
// their dialogs, buttons placed and the cloth's lines found in the 3D window.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/pattern/line/Line.h"
#include "support/GarmentButtons.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogPosFileLoad.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace garment_on_screen {

using namespace Velira;

class GarmentOnScreen : public started_program::StartedProgram
{
protected:
    // File > Save As > Garment (or the Save As entry given: Project), the path typed into the file
    // dialog; the save writes the file and shows no box.
    void SaveAs(const QString& path, QAction* entry = nullptr)
    {
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_garment_save"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar,
                                         entry != nullptr ? entry : window->ui.action_FileSaveCloth);
        EXPECT_FALSE(shot.isNull()) << "the save dialog";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000)) << path.toStdString();
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        EXPECT_TRUE(texts.isEmpty()) << texts.join(QStringLiteral(" | ")).toStdString();
        boxes.shown.clear();
    }

    // A new garment, then the skirt garment opened without its pose and size: its front and back
    // pieces, the front (which faces the camera of the front view, +z) first.
    void OpenTheSkirt(std::vector<Pattern*>& pieces)
    {
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        Open(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")),
             false);
        for (Pattern* piece : editor->patterns)
            if (dynamic_cast<ButtonHead*>(piece) == nullptr)
                pieces.push_back(piece);
        ASSERT_EQ(pieces.size(), 2u) << "the skirt's front and back";
        if (pieces[0]->GetMeshCentre3D().z < pieces[1]->GetMeshCentre3D().z)
            std::swap(pieces[0], pieces[1]);
    }

    // The garment's buttons.
    std::vector<ButtonHead*> Buttons() const { return VeliraTest::ButtonsOf(editor->patterns); }
    // Materials > Button > Button and a click on the piece in the 3D window.
    void PlaceButtonInThe3DWindow(const Pattern& piece)
    {
        const std::size_t before = Buttons().size();
        for (int attempt = 0; attempt < 3 && !window->ui.actionCreate_Button->isChecked(); ++attempt)
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCreate_Button);
        ASSERT_TRUE(window->ui.actionCreate_Button->isChecked()) << "the button tool";
        const QPoint at = OnStage(piece.GetMeshCentre3D());
        QTest::mouseMove(window->view3DWidget, at);
        QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Buttons().size() == before + 1; }, 3000)) << "a button";
        // The 3D window's selection tool again, whose presses hold the cloth.
        UseCommand(window->ui.actionMove_Pattern);
        ClickTool(window->ui.action_PatternEdit);
    }

    // The outline line of the piece whose middle lies furthest along the direction.
    static Line* LineTowards(const Pattern& piece, const vec2& direction)
    {
        Line* best = nullptr;
        float furthest = -1e30f;
        for (Line* line : piece.m_LineList) {
            const vec2 middle = piece.GetGlobalMatrix().TransformPoint(line->GetPointAt(0.5f));
            const float along = middle.x * direction.x + middle.y * direction.y;
            if (along > furthest) {
                furthest = along;
                best = line;
            }
        }
        return best;
    }
    // The place in 3D of the line's mesh point at the share of its length.
    static vec3 OnLine(const Pattern& piece, const Line& line, float share)
    {
        const std::vector<quint32>& indexes = line.m_MeshPointIndexes;
        if (indexes.empty())
            return {};
        const auto k = static_cast<std::size_t>(std::lround(share * float(indexes.size() - 1)));
        const std::size_t at = 3 * static_cast<std::size_t>(indexes[k]);
        if (at + 2 >= piece.positions3D.size())
            return {};
        return vec3(piece.positions3D[at], piece.positions3D[at + 1], piece.positions3D[at + 2]);
    }
    // The 3D window's pixel four pixels inside the piece from its line at the share, where the mouse
    // ray meets the cloth beside the line.
    QPoint Near(const Pattern& piece, const Line& line, float share) const
    {
        const QPoint on = OnStage(OnLine(piece, line, share));
        const QPoint centre = OnStage(piece.GetMeshCentre3D());
        const QPoint inward = centre - on;
        const double length = std::hypot(inward.x(), inward.y());
        return length > 0
                   ? on + QPoint(int(std::lround(inward.x() * 4 / length)), int(std::lround(inward.y() * 4 / length)))
                   : on;
    }
    // The mouse brought to the 3D window's pixel as the hand brings it, the tool's hover following.
    void HoverStage(QPoint at)
    {
        QWidget* stage = window->view3DWidget;
        QTest::mouseMove(stage, at + QPoint(0, 3));
        QTest::mouseMove(stage, at);
        QTest::qWait(60);
    }
    void ClickStage(QPoint at)
    {
        HoverStage(at);
        QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
    }

    // Whether the scene has an avatar, which a garment's pose goes on.
    static bool HasAvatar() { return Avatar::Instance().GetCurrentAvatarRoot() != nullptr; }
    // File > Open > Garment (or the entry given: File > Add > Garment), the path typed into the file
    // dialog, "Load Pose & Size" (asked by an open while there is an avatar) answered with YES or NO
    // (the mouse on its button).
    void Open(const QString& path, bool withPose, QAction* entry = nullptr)
    {
        bool asked = false;
        bool done = false;
        QObject watcher;
        std::function<void()> watch = [&] {
            if (done)
                return;
            if (auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
                question != nullptr && question->isVisible()) {
                asked = true;
                QTest::mouseClick(withPose ? question->okButton : question->cancelButton, Qt::LeftButton);
                return;
            }
            QTimer::singleShot(20, &watcher, watch);
        };
        QTimer::singleShot(20, &watcher, watch);
        QImage shot;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("reopened_garment_open"), shot);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar,
                                         entry != nullptr ? entry : window->ui.action_FileLoadCloth);
        done = true;
        EXPECT_FALSE(shot.isNull()) << "the open dialog";
        if (entry == nullptr) {
            EXPECT_EQ(asked, HasAvatar()) << "the pose and size question";
        }
        QTest::qWait(200);
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

} // namespace garment_on_screen
