// File > Export > OBJ on the started program with the shipped avatar and a drawn piece, the options
// dialog answered with the mouse: what its lists show ticked after the Thin and Thick choices is
// what the file holds, and the drape that Thin started runs while the dialog is open and after it.
#include "OnTheAvatar.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/BlenderRead.h"
#include "support/FileDialogAnswer.h"
#include "support/ModalDialogs.h"
#include "support/ObjReader.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace obj_export_choices_test {

using namespace Velira;
using on_the_avatar::ProgramOnTheAvatar;

// A click on a box where it stands once the dialog has laid itself out after the last click (a
// choice shows or hides parts of it): a person clicks where they see the box. Else, on a loaded
// machine, the layout came between the press and the release, which then fell beside the box.
void ClickBox(QAbstractButton* button)
{
    QApplication::processEvents();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

int TickedRows(const QListWidget& list)
{
    int ticked = 0;
    for (int row = 0; row < list.count(); ++row)
        ticked += list.item(row)->checkState() == Qt::Checked ? 1 : 0;
    return ticked;
}

class ObjExportChoices : public ProgramOnTheAvatar
{};

// The faces of an OBJ file whose corner order turns the other way than the normals their corners
// name: a reader that takes the corner order for the outside (every renderer culling back faces)
// shows those faces inside out.
struct FaceTurns
{
    int faces = 0;
    int against = 0;
};

FaceTurns CountFacesAgainstTheirNormals(const QString& path)
{
    FaceTurns turns;
    std::ifstream in(QFile::encodeName(path).toStdString());
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        vec3 value;
        if (tag == "v" || tag == "vn") {
            words >> value.x >> value.y >> value.z;
            (tag == "v" ? positions : normals).push_back(value);
            continue;
        }
        if (tag != "f")
            continue;
        std::vector<vec3> corners;
        vec3 normal;
        std::string corner;
        while (words >> corner) {
            const std::size_t first = corner.find('/');
            const std::size_t last = corner.rfind('/');
            const long p = std::stol(corner.substr(0, first)) - 1;
            const long n = first == std::string::npos ? -1 : std::stol(corner.substr(last + 1)) - 1;
            if (p < 0 || p >= long(positions.size()) || n < 0 || n >= long(normals.size()))
                return {};
            corners.push_back(positions[std::size_t(p)]);
            normal = normal + normals[std::size_t(n)];
        }
        if (corners.size() < 3)
            continue;
        const vec3 a = corners[1] - corners[0];
        const vec3 b = corners[2] - corners[0];
        const vec3 turned(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        const float along = turned.x * normal.x + turned.y * normal.y + turned.z * normal.z;
        if (along == 0.f)
            continue;
        ++turns.faces;
        turns.against += along < 0.f ? 1 : 0;
    }
    return turns;
}

// The first shape's faces of an OBJ file (its "s" groups count 1, 2, ... until the next shape's
// start again at 1): the highest vertex number they name and the texture records they name.
struct FirstShapeFaces
{
    long highestVertex = 0;
    std::vector<vec2> texCoords;
};

FirstShapeFaces ReadFirstShapeFaces(const QString& path)
{
    FirstShapeFaces first;
    std::ifstream in(QFile::encodeName(path).toStdString());
    std::vector<vec2> texCoords;
    std::vector<bool> named;
    int groupsStarted = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "vt") {
            vec2 uv;
            words >> uv.x >> uv.y;
            texCoords.push_back(uv);
        } else if (tag == "s") {
            int group = 0;
            words >> group;
            if (group == 1 && ++groupsStarted > 1)
                break;
        } else if (tag == "f" && groupsStarted == 1) {
            named.resize(texCoords.size(), false);
            std::string corner;
            while (words >> corner) {
                const std::size_t slash = corner.find('/');
                first.highestVertex = std::max(first.highestVertex, std::stol(corner.substr(0, slash)));
                const long t = slash == std::string::npos ? 0 : std::stol(corner.substr(slash + 1));
                if (t >= 1 && t <= long(named.size()))
                    named[std::size_t(t - 1)] = true;
            }
        }
    }
    for (std::size_t t = 0; t < named.size(); ++t)
        if (named[t])
            first.texCoords.push_back(texCoords[t]);
    return first;
}

// "Select All Avatars" unticked, then Thick and Thin: the avatar's rows stay unticked as their box
// shows, the file holds the piece alone; the drape Thin started moves the piece while the dialog is
// open and goes on after the export.
TEST_F(ObjExportChoices, AnUntickedAvatarStaysOutAfterThickAndThin)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_FALSE(cloth->IsActive()) << "the start leaves the drape stopped";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("chosen.obj"));
    QImage fileShot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("obj-export-choices-file"), fileShot);
    bool asked = false;
    int avatarRows = 0;
    bool simulatingInDialog = false;
    bool movedInDialog = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&](DialogImportOBJ& dialog) {
            QCheckBox* avatars = dialog.frame_SelectAllAvatars->TitleCheckBox();
            avatarRows = dialog.ui_SelectAllAvatarsList->count();
            ASSERT_TRUE(avatars->isChecked());
            ClickBox(avatars);
            EXPECT_EQ(TickedRows(*dialog.ui_SelectAllAvatarsList), 0);
            ClickBox(dialog.radioButtonThick);
            ClickBox(dialog.radioButtonThin);
            simulatingInDialog = cloth->IsActive();
            const std::vector<float> thin = piece->positions3D;
            movedInDialog = QTest::qWaitFor([&] { return piece->positions3D != thin; }, 7000);
            EXPECT_FALSE(avatars->isChecked());
            EXPECT_EQ(TickedRows(*dialog.ui_SelectAllAvatarsList), 0) << "the rows are as their box shows";
            EXPECT_EQ(TickedRows(*dialog.ui_SelectAllPatternsList), dialog.ui_SelectAllPatternsList->count());
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && QFile::exists(path); })) << "the file is written";
    EXPECT_GT(avatarRows, 0) << "the avatar was offered";
    EXPECT_TRUE(simulatingInDialog) << "Thin drapes the garment while the dialog is open";
    EXPECT_TRUE(movedInDialog) << "the drape moves the piece while the dialog is open";
    EXPECT_TRUE(Library::GetClothController()->IsActive()) << "the drape Thin started goes on";
    EXPECT_TRUE(window->IsView3DTimerActive()) << "and the 3D window steps it";
    window->StopSimulation();

    // Every vertex of the file lies on the piece: the avatar's body reaches far beyond it.
    const std::vector<float>& onCloth = piece->positions3D;
    ASSERT_FALSE(onCloth.empty());
    constexpr float far = std::numeric_limits<float>::max();
    vec3 low(far, far, far), high(-far, -far, -far);
    for (std::size_t i = 0; i + 2 < onCloth.size(); i += 3)
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], onCloth[i + axis]);
            high[axis] = std::max(high[axis], onCloth[i + axis]);
        }
    VeliraTest::TriangleSoup soup;
    ASSERT_TRUE(VeliraTest::ReadObj(QFile::encodeName(path).toStdString(), soup));
    ASSERT_FALSE(soup.positions.empty());
    int outside = 0;
    constexpr float margin = 30.f;
    for (const vec3& p : soup.positions)
        for (int axis = 0; axis < 3; ++axis)
            if (p[axis] < low[axis] - margin || p[axis] > high[axis] + margin) {
                ++outside;
                break;
            }
    EXPECT_EQ(outside, 0) << "of " << soup.positions.size() << " vertices, away from the piece";
}

// File > Export > OBJ with a name typed into a folder that does not exist: the question names the
// folder as missing (it said "No write permission", which no permission would change); NO gives the
// dialog again, where a name in a folder that exists is written.
TEST_F(ObjExportChoices, ANameInAFolderThatDoesNotExistIsToldAsSuch)
{
    ASSERT_NE(DrawPiece(UpperSheet(), 80, 100), nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missingFolder = folder.filePath(QStringLiteral("not here/nor here"));
    const QString nowhere = missingFolder + QStringLiteral("/shirt.obj");
    const QString there = folder.filePath(QStringLiteral("shirt.obj"));
    boxes.answer = MessageBoxResult::No;
    // Each save dialog that comes gets the next name, confirmed with Return.
    VeliraTest::FileDialogAnswer answering(QStringList{nowhere, there}, 60000);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&](DialogImportOBJ& dialog) { QTest::mouseClick(dialog.okButton, Qt::LeftButton); }, asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && QFile::exists(there); })) << "the second name is written";
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("The folder %1 does not exist. Are you going to move on User Folder - %2 ?")
                  .arg(missingFolder, GetHomeFolderPath()));
    EXPECT_EQ(answering.dialogs, 2) << "the dialog came again";
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    boxes.shown.clear();
}

// "Invert X" mirrors what the file holds: the avatar and the piece (Thick, as the window draws it)
// keep their outsides out, so the corners of every face turn the way its normals point. The piece
// is written thick, with its back and rim, though the window showed it as its textured surface;
// with Unified UV Coordinates its front, back and rim all lie in the square over the piece in the
// 2D window, with the margin of 15.
TEST_F(ObjExportChoices, AMirroringAxisChoiceKeepsTheOutsidesOut)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    PressKey(Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(Library::GetClothController()->displayMode, 1) << "Alt+2 shows the textured surface";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("mirrored.obj"));
    QImage fileShot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("obj-export-mirrored-file"), fileShot);
    bool asked = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&](DialogImportOBJ& dialog) {
            EXPECT_TRUE(dialog.frame_SelectAllAvatars->TitleCheckBox()->isChecked());
            ClickBox(dialog.radioButtonThick);
            ClickBox(dialog.checkBoxInvertX);
            EXPECT_TRUE(dialog.checkBoxInvertX->isChecked());
            if (!dialog.ui_MatchingUVLayOut->isChecked())
                ClickBox(dialog.ui_MatchingUVLayOut);
            EXPECT_TRUE(dialog.ui_MatchingUVLayOut->isChecked());
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        asked);
    // The progress names the file it writes: the OBJ, then the materials.
    QStringList told;
    const VLProgressManager::Handler previous = VLProgressManager::InstallHandler([&told](const QString& text, int) {
        if (!text.isEmpty() && (told.isEmpty() || told.back() != text))
            told << text;
    });
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
    const bool written = QTest::qWaitFor([&] { return asked && QFile::exists(path); });
    VLProgressManager::InstallHandler(previous);
    ASSERT_TRUE(written) << "the file is written";
    const qsizetype objText = told.indexOf(QStringLiteral("Exporting OBJ"));
    EXPECT_GE(objText, 0) << told.join(QLatin1String(", ")).toStdString();
    EXPECT_GT(told.indexOf(QStringLiteral("Exporting MTL")), objText) << told.join(QLatin1String(", ")).toStdString();

    const FirstShapeFaces pieceFaces = ReadFirstShapeFaces(path);
    EXPECT_GT(pieceFaces.highestVertex, long(piece->GetVertexCount()))
        << "the piece's faces name more vertices than its single layer has";
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    ASSERT_FALSE(outline.empty());
    vec2 low = outline.front(), high = outline.front();
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const float side = std::max(high.x - low.x, high.y - low.y) + 30.f;
    ASSERT_FALSE(pieceFaces.texCoords.empty());
    vec2 lowUV = pieceFaces.texCoords.front(), highUV = lowUV;
    for (const vec2& uv : pieceFaces.texCoords) {
        lowUV = vec2(std::min(lowUV.x, uv.x), std::min(lowUV.y, uv.y));
        highUV = vec2(std::max(highUV.x, uv.x), std::max(highUV.y, uv.y));
    }
    EXPECT_NEAR(lowUV.x, 15.f / side, 2e-3f);
    EXPECT_NEAR(lowUV.y, 15.f / side, 2e-3f);
    EXPECT_NEAR(highUV.x, (high.x - low.x + 15.f) / side, 2e-3f);
    EXPECT_NEAR(highUV.y, (high.y - low.y + 15.f) / side, 2e-3f);

    const FaceTurns turns = CountFacesAgainstTheirNormals(path);
    ASSERT_GT(turns.faces, 1000) << "the avatar's faces and the piece's";
    EXPECT_LT(turns.against, turns.faces / 20) << "of " << turns.faces << " faces, turned against their normals";

    // Blender, reading the file with its normals, finds the same.
    if (!VeliraTest::HasBlender())
        return;
    QString why;
    const QJsonObject read = VeliraTest::ReadObjFacesWithBlender(path, why);
    ASSERT_FALSE(read.isEmpty()) << why.toStdString();
    int polygons = 0;
    int against = 0;
    for (const QJsonValue mesh : read.value(QStringLiteral("meshes")).toObject()) {
        polygons += mesh.toObject().value(QStringLiteral("polygons")).toInt();
        against += mesh.toObject().value(QStringLiteral("against")).toInt();
    }
    ASSERT_GT(polygons, 1000);
    EXPECT_LT(against, polygons / 20) << "of " << polygons << " polygons in Blender, turned against their normals";
}

} // namespace obj_export_choices_test
