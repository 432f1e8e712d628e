// The accessory maker as a person reaches and uses it in the main window: Ctrl+Shift+Alt+T in the
// 3D window opens it (or says there is no avatar), its files are chosen through real file dialogs,
// Make checks the choices and writes the accessory file beside the model: the container with its
// thumbnail, the model, the meta file and the mapping of every accessory vertex onto the nearest
// body triangle, which the program then loads onto the avatar.
#include "AvatarEditorWindow.h"

#include "support/AccessoryModel.h"
#include "support/FileBytes.h"
#include "support/FileDialogAnswer.h"
#include "support/ModalDialogs.h"
#include "support/NamingDialog.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"
#include "support/WidgetShots.h"

#include "engine/avatar/SkinController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/project/AccessoryMetaFile.h"
#include "engine/view/View3DBase.h"
#include "platform/ReplacingFile.h"
#include "ui/dialogs/DialogAccFileMaker.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <cfloat>
#include <cstring>
#include <functional>

using namespace Velira;

namespace AccessoryMakerTestDetail {

// The maker the main window opens modally, handed to action once it shows, then closed.
void WhenMakerShown(std::function<void(DialogAccFileMaker&)> action)
{
    // Has to be called before the keys are pressed, because the maker is modal and the press does
    // not return until it closes. The action is copied into the callback, which runs after this
    // function has returned; what a caller's lambda captures by reference is still alive, as the
    // caller is waiting in the key press.
    VeliraTest::WhenShown<DialogAccFileMaker>([action](DialogAccFileMaker& dialog) {
        action(dialog);
        // A failed ASSERT inside the action returns from the action alone, so this click still
        // comes and the modal dialog does not hang the test.
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    });
}

// A hair model of one triangle with the given corners (millimetres).
QByteArray ModelOverBody(const std::vector<vec3>& points)
{
    // The nine numbers replaced below must appear in the support model exactly as written, since
    // replace() changes nothing when it finds no match. Four decimals keep the rounding far below
    // the 0.01 allowed when the mapping is checked.
    QString model = QString::fromUtf8(VeliraTest::AccessoryModel("VL_Hair"));
    QStringList numbers;
    for (const vec3& p : points)
        numbers << QString::number(double(p.x), 'f', 4) << QString::number(double(p.y), 'f', 4)
                << QString::number(double(p.z), 'f', 4);
    model.replace(QStringLiteral("0 2 0 1 2 0 0 2 1"), numbers.join(QLatin1Char(' ')));
    return model.toUtf8();
}

// One vertex relative to a body triangle with corners a, b, c and unit normal n: its place is a +
// s(b - a) + t(c - a) + d n. In the file it takes 16 bytes, four for each field in this order.
struct Record
{
    std::uint32_t triangle;
    float s, t, d;
};

// The mapping file: version, then per mesh its count and records.
std::vector<std::vector<Record>> ReadMapping(const QByteArray& bytes, std::int32_t& version)
{
    std::vector<std::vector<Record>> blocks;
    qsizetype at = 0;
    // Copies the next four bytes in the machine's byte order. With fewer than four left it returns
    // false and leaves both the value and the position as they were.
    const auto next = [&](auto& value) {
        if (at + 4 > bytes.size())
            return false;
        std::memcpy(&value, bytes.constData() + at, 4);
        at += 4;
        return true;
    };
    // Stays -1 when the file is too short to hold a version.
    version = -1;
    next(version);
    std::int32_t count = 0;
    // The file gives no number of meshes, so blocks are read until no further count is left. One
    // mesh of three vertices takes 4 + 4 + 3 x 16 = 56 bytes.
    while (next(count)) {
        std::vector<Record>& block = blocks.emplace_back();
        for (std::int32_t i = 0; i < count; ++i) {
            // Zeroed because next() leaves a field untouched once the bytes run out.
            Record r{};
            next(r.triangle);
            next(r.s);
            next(r.t);
            next(r.d);
            block.push_back(r);
        }
    }
    return blocks;
}

vec3 Corner(const SkinController& body, std::uint32_t triangle, int c)
{
    // Three indices in a row make one triangle, so corner 2 of triangle 7 is entry 23. The index
    // is widened before it is multiplied. Nothing is checked here: the caller has to make sure
    // that the triangle exists and that c is 0 to 2.
    return body.positions[body.triangleIndices[3 * std::size_t(triangle) + std::size_t(c)]];
}

// Adds to the main window fixture a temporary folder for the models, pictures and made
// accessories, and the steps a person takes to reach the maker and choose files.
class AccessoryMaker : public AvatarEditorWindow::Fixture
{
protected:
    void SetUp() override
    {
        AvatarEditorWindow::Fixture::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so no test works with a
        // folder that could not be made.
        ASSERT_TRUE(folder.isValid());
    }
    // Ctrl+Shift+Alt+T over the 3D window.
    void PressMakerKeys()
    {
        QWidget* view = window->view3DWidget;
        view->setFocus();
        // When the maker opens, this call returns after it has been closed again. What is to be
        // done in the dialog must therefore be set up with WhenMakerShown beforehand.
        QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    }
    // Chooses a file through the open button's file dialog.
    static void Choose(QPushButton* button, const QString& path)
    {
        // Made before the click, since the file dialog opens and has to be answered while the
        // click is still being handled.
        VeliraTest::FileDialogAnswer answer(path);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_GE(answer.answered, 1);
    }
    // The names of the files an accessory file packs, in the order it holds them; the folder they
    // were unpacked to in extracted.
    QStringList PackedNames(FileInfoHeader& header, const char* zipName, QString& extracted)
    {
        QByteArray zip;
        EXPECT_TRUE(header.GetContent(zip));
        QStringList files;
        QString log;
        // The archive inside the accessory file is first written to the test's folder under
        // zipName, because it is unpacked from a path and not from memory.
        EXPECT_TRUE(UnzipToTemporaryFolder(Write(zipName, zip), files, extracted, log, true)) << log.toStdString();
        QStringList names;
        for (const QString& file : files)
            names << QFileInfo(file).fileName();
        return names;
    }
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        // Opening with WriteOnly empties an existing file of that name. The bytes are on disk for
        // the caller, as the file closes when this function returns.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString Picture(const char* name, QColor colour)
    {
        // Neither square nor of the thumbnail's size, so the maker has to bring it to 70 x 70. The
        // single colour survives that scaling and can be compared exactly.
        QImage image(140, 90, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }
    static QStringList Texts(const VeliraTest::RecordingMessageBoxService& boxes)
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts << shown.request.text;
        return texts;
    }

    QTemporaryDir folder;
};

} // namespace AccessoryMakerTestDetail

using namespace AccessoryMakerTestDetail;

TEST_F(AccessoryMaker, TheKeysOpenTheMakerOnlyWithAnAvatarWhoseListsItFills)
{
    {
        VeliraTest::RecordingMessageBoxService boxes;
        // No WhenMakerShown here: without an avatar a message is expected and no dialog. The
        // recorder takes the message, and its block ends before the second half.
        PressMakerKeys();
        EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Failed to open. No Avatar.")});
    }
    AvatarRoot* avatar = LoadAvatar("Female_A_V0_2_2");
    ASSERT_NE(avatar, nullptr);
    // The checks inside the action run just when the dialog comes up. Without this flag the test
    // would pass if the maker never opened.
    bool shown = false;
    WhenMakerShown([&](DialogAccFileMaker& maker) {
        shown = true;
        EXPECT_EQ(maker.windowTitle(), QStringLiteral("Accessory Maker"));
        ASSERT_EQ(maker.avatarComboBox->count(), 1);
        EXPECT_EQ(maker.avatarComboBox->itemText(0), avatar->GetName());
        EXPECT_EQ(maker.categoryComboBox->itemText(1), QStringLiteral("Shoes"));
        // Eleven numbered boxes and "ALL": the box at index i carries i + 1 in three digits, so
        // index 10 is "011", and index 11 is the last one.
        ASSERT_EQ(maker.GetIdBoxes().size(), 12u);
        EXPECT_EQ(maker.GetIdBoxes()[0]->text(), QStringLiteral("001"));
        EXPECT_EQ(maker.GetIdBoxes()[10]->text(), QStringLiteral("011"));
        EXPECT_EQ(maker.GetIdBoxes()[11]->text(), QStringLiteral("ALL"));
        EXPECT_EQ(maker.spinBox->value(), 35);
        EXPECT_EQ(maker.horizontalSlider->maximum(), 500);
        EXPECT_FALSE(maker.toolButtonFileOpen_3->isEnabled()) << "the skin texture waits for Use";
        // Clicks close to the left edge, where the tick mark is. The middle of a wide check box
        // can lie outside the part that reacts.
        QTest::mouseClick(maker.checkBox_skinTexture, Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_TRUE(maker.toolButtonFileOpen_3->isEnabled());
        // The End key takes a slider to its maximum, here 500, and the box has to follow.
        QTest::keyClick(maker.horizontalSlider, Qt::Key_End);
        EXPECT_EQ(maker.spinBox->value(), 500) << "the slider sets the box";
        const QImage shot = WidgetShots::Grab(&maker, QStringLiteral("accessory-maker"));
        EXPECT_EQ(shot.size(), maker.size());
        EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 20);
    });
    PressMakerKeys();
    EXPECT_TRUE(shown);
}

TEST_F(AccessoryMaker, MakeRefusesMissingFilesAndWaitsForAnAvatarId)
{
    ASSERT_NE(LoadAvatar("Female_A_V0_2_2"), nullptr);
    const QString model = Write("cap.dae", VeliraTest::AccessoryModel("VL_Hair"));
    VeliraTest::RecordingMessageBoxService boxes;
    WhenMakerShown([&](DialogAccFileMaker& maker) {
        // One click reports both missing files, the model first, instead of stopping at the first
        // problem.
        QTest::mouseClick(maker.makeButton, Qt::LeftButton);
        EXPECT_EQ(Texts(boxes), (QStringList{QStringLiteral("Invalid COLLADA File Path"),
                                             QStringLiteral("Invalid Thumbnail File Path")}));
        Choose(maker.toolButtonFileOpen, model);
        EXPECT_EQ(maker.accessoryPath->text(), model);
        // An image that cannot be read still counts as chosen.
        Choose(maker.toolButtonFileOpen_2, Write("broken.png", "not a picture"));
        // Forgets the two messages from the first click, so that the next check sees what the
        // second click alone brings up.
        boxes.shown.clear();
        QTest::mouseClick(maker.makeButton, Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty()) << "no avatar ID ticked: nothing happens";
    });
    PressMakerKeys();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("cap.zacs"))));
}

TEST_F(AccessoryMaker, AMadeAccessoryCarriesItsMetaDataMappingAndThumbnailAndLoadsOntoTheAvatar)
{
    AvatarRoot* avatar = LoadAvatar("Female_A_V0_2_2");
    ASSERT_NE(avatar, nullptr);
    const SkinController* body = avatar->GetMainSkinController();
    ASSERT_NE(body, nullptr);
    // Makes sure that the vertex indices used below, up to 1700, exist in this body.
    ASSERT_GT(body->vertexCount, 2000u);
    std::vector<vec3> points;
    // Each corner lies 1 above a body vertex, close to the surface but off it, so the mapping has
    // to store a real distance.
    for (std::uint32_t v : {100u, 900u, 1700u})
        points.push_back(body->positions[v] + vec3(0.f, 1.f, 0.f));
    const QString model = Write("cap.dae", ModelOverBody(points));
    const QString thumbnail = Picture("cap-picture.png", QColor(200, 30, 30));
    // The maker puts its result beside the model under the model's base name: cap.dae gives
    // cap.zacs.
    const QString container = folder.filePath(QStringLiteral("cap.zacs"));

    VeliraTest::RecordingMessageBoxService boxes;
    WhenMakerShown([&](DialogAccFileMaker& maker) {
        Choose(maker.toolButtonFileOpen, model);
        Choose(maker.toolButtonFileOpen_2, thumbnail);
        ASSERT_FALSE(maker.thumbnailLabel->pixmap().isNull());
        EXPECT_EQ(maker.thumbnailLabel->pixmap().size(), QSize(70, 70));
        // 003 before 001: the list's order is kept.
        QTest::mouseClick(maker.GetIdBoxes()[2], Qt::LeftButton, {}, QPoint(6, 8));
        // This is 001, ticked after 003. The meta file must nevertheless list 001 first, so the
        // order of the clicks must not matter.
        QTest::mouseClick(maker.GetIdBoxes()[0], Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(maker.checkBox, Qt::LeftButton, {}, QPoint(6, 8));
        maker.spinBox->setValue(20);
        QTest::mouseClick(maker.makeButton, Qt::LeftButton);
    });
    PressMakerKeys();
    // The recorder stands in for the real message box, which would otherwise wait for a person.
    // The exact list also shows that no second message came.
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Completed.")});
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("cap.acc")))) << "the temporary files go";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("cap.amf"))));

    FileInfoHeader header(container);
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.kind, FileKindNumber::ZACS);
    QImage picture;
    ASSERT_TRUE(header.GetThumbnail(picture));
    EXPECT_EQ(picture.size(), QSize(70, 70));
    // The middle pixel lies clear of edges where scaling could mix in another colour.
    EXPECT_EQ(picture.pixelColor(35, 35), QColor(200, 30, 30));
    QString extracted;
    const QStringList names = PackedNames(header, "content.zip", extracted);
    EXPECT_EQ(names, (QStringList{QStringLiteral("cap.acc"), QStringLiteral("cap.amf"), QStringLiteral("cap.dae")}))
        << "in the order of their paths";

    QFile metaFile(QDir(extracted).filePath(QStringLiteral("cap.amf")));
    ASSERT_TRUE(metaFile.open(QIODevice::ReadOnly));
    AccessoryMetaFile meta;
    ASSERT_EQ(meta.Read(metaFile.readAll()), AccessoryMetaFile::Result::Read);
    EXPECT_EQ(meta.category, AccessoryMetaFile::kHair);
    EXPECT_EQ(meta.modelName, QStringLiteral("cap.dae"));
    EXPECT_TRUE(meta.hasMapping);
    EXPECT_EQ(meta.mappingName, QStringLiteral("cap.acc"));
    EXPECT_EQ(meta.avatarIds, (QStringList{QStringLiteral("001"), QStringLiteral("003")}));
    // The counts of the body the mapping was made for are kept in the meta file. They have to
    // match the avatar's own, as the triangle numbers in the mapping mean nothing on another mesh.
    EXPECT_EQ(meta.jointCount, std::int32_t(body->GetJointCount()));
    EXPECT_EQ(meta.vertexCount, std::int32_t(body->vertexCount));
    EXPECT_EQ(meta.triangleCount, std::int32_t(body->triangleCount));
    EXPECT_FALSE(meta.hasSkinTexture);

    // Every record puts its vertex back where it was, on the nearest triangle of the body.
    QFile mappingFile(QDir(extracted).filePath(QStringLiteral("cap.acc")));
    ASSERT_TRUE(mappingFile.open(QIODevice::ReadOnly));
    std::int32_t version = 0;
    const auto blocks = ReadMapping(mappingFile.readAll(), version);
    EXPECT_EQ(version, 1);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].size(), 3u);
    for (const Record& r : blocks[0]) {
        // Corner() does not check its index, so a wrong triangle number has to stop the test here.
        ASSERT_LT(r.triangle, body->triangleCount);
        const vec3 a = Corner(*body, r.triangle, 0);
        const vec3 b = Corner(*body, r.triangle, 1);
        const vec3 c = Corner(*body, r.triangle, 2);
        // The order of the two edges fixes which side a positive d lies on, and the normal is
        // brought to length 1 so that d is a plain distance.
        vec3 n = Cross(b - a, c - a);
        Normalize3(n);
        // With a = (0, 0, 0), b = (10, 0, 0), c = (0, 10, 0) the normal is (0, 0, 1), and s = 0.2,
        // t = 0.3, d = 1 give the point (2, 3, 1).
        const vec3 p = a + (b - a) * r.s + (c - a) * r.t + n * r.d;
        // Compares with whichever model corner is closest, so the check does not depend on the
        // order in which the vertices were written.
        float nearestPoint = FLT_MAX;
        for (const vec3& q : points)
            nearestPoint = std::min(nearestPoint, Length(p - q));
        EXPECT_LT(nearestPoint, 0.01f) << "triangle " << r.triangle;
        // Goes through every triangle of the body as the slow but certain answer to hold the
        // maker's search against.
        float best = FLT_MAX;
        float s = 0.f, u = 0.f;
        for (std::uint32_t t = 0; t < body->triangleCount; ++t)
            best = std::min(best, body->ClosestPointOnTriangle(int(t), p, s, u));
        // Compares the distances and not the triangle numbers: on a shared edge or corner several
        // triangles are equally near, and any of them is right. The values written to s and u are
        // not used.
        EXPECT_FLOAT_EQ(body->ClosestPointOnTriangle(int(r.triangle), p, s, u), best) << "the nearest triangle";
    }

    // Ticked "ALL", the accessory fits the avatar and is fastened to it.
    VeliraTest::RecordingMessageBoxService again;
    WhenMakerShown([&](DialogAccFileMaker& maker) {
        Choose(maker.toolButtonFileOpen, model);
        Choose(maker.toolButtonFileOpen_2, thumbnail);
        QTest::mouseClick(maker.GetIdBoxes()[11], Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(maker.GetIdBoxes()[4], Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(maker.makeButton, Qt::LeftButton);
    });
    PressMakerKeys();
    EXPECT_EQ(Texts(again), QStringList{QStringLiteral("Completed.")});
    // Clears "Completed." so that a message shown while loading stands out.
    again.shown.clear();
    Scene()->LoadAccessory(container, 1.f, false, 0, 1, 2, false, false, false);
    EXPECT_TRUE(again.shown.empty()) << (again.shown.empty() ? "" : again.shown.front().request.text.toStdString());
    std::vector<Transformer3D*> nodes;
    avatar->CollectSubtree(nodes);
    const auto hair = std::find_if(nodes.begin(), nodes.end(),
                                   [](Transformer3D* node) { return node->name == QLatin1String("VL_Hair"); });
    // Must hold before the iterator is followed in the next check.
    ASSERT_NE(hair, nodes.end()) << "the hair hangs on the avatar";
    EXPECT_TRUE((*hair)->attached);

    // A disk that refuses the new container part-way, at the flush or at the rename keeps the
    // accessory made before; the one message says why, and nothing else is left in the folder.
    const QByteArray made = VeliraTest::ReadAll(container);
    // Hidden files are listed too, so a temporary file left behind under a hidden name would be
    // noticed.
    const QStringList present = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        VeliraTest::RecordingMessageBoxService refused;
        // In force until the end of this round, so it covers the saving done inside the key press
        // further down. A fresh one is made for each step.
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("cap.zacs")));
        WhenMakerShown([&](DialogAccFileMaker& maker) {
            Choose(maker.toolButtonFileOpen, model);
            Choose(maker.toolButtonFileOpen_2, thumbnail);
            QTest::mouseClick(maker.GetIdBoxes()[11], Qt::LeftButton, {}, QPoint(6, 8));
            QTest::mouseClick(maker.makeButton, Qt::LeftButton);
        });
        PressMakerKeys();
        // Shows that the write really met the fault once; without it, an unchanged container could
        // also mean that nothing was written.
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_EQ(Texts(refused), QStringList{"Failed to save zacs file.\n" + QString::fromLatin1(cause)});
        // back() on an empty list is undefined, and the check above does not stop the test when it
        // fails.
        if (!refused.shown.empty()) {
            EXPECT_EQ(refused.shown.back().request.boxType, MessageBoxType::Information);
        }
        // Byte for byte the earlier accessory, so the new content must not touch the old file
        // until it is complete.
        EXPECT_EQ(VeliraTest::ReadAll(container), made);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), present);
    }
}

// A model in a folder whose path sorts before the program's temporary folder, where the mapping and
// meta files are made: the archive still holds the mapping, the meta file and the model in the order
// of their names beside the model. The model came first there.
TEST_F(AccessoryMaker, TheArchiveHoldsItsFilesInTheOrderOfTheirPathsBesideTheModel)
{
    AvatarRoot* avatar = LoadAvatar("Female_A_V0_2_2");
    ASSERT_NE(avatar, nullptr);
    const SkinController* body = avatar->GetMainSkinController();
    ASSERT_NE(body, nullptr);
    // cleanPath drops a trailing slash. With the slash left on, absolutePath() would give the
    // temporary folder itself instead of its parent.
    const QString temporary = QDir::cleanPath(GetTemporaryFolderPath());
    // The exclamation mark comes before letters and digits in the comparison, so this neighbour of
    // the temporary folder sorts ahead of it. The six X are replaced to make the name unique.
    QTemporaryDir early(QFileInfo(temporary).absolutePath() + QStringLiteral("/!models-XXXXXX"));
    ASSERT_TRUE(early.isValid());
    // The test has a meaning just when this holds, so it stops here rather than pass for the wrong
    // reason.
    ASSERT_LT(early.path(), temporary) << "the model's folder sorts first";
    const QString model = early.filePath(QStringLiteral("cap.dae"));
    {
        QFile file(model);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ModelOverBody({body->positions[100] + vec3(0.f, 1.f, 0.f)}));
    }
    const QString thumbnail = Picture("cap-picture.png", QColor(30, 200, 30));

    VeliraTest::RecordingMessageBoxService boxes;
    WhenMakerShown([&](DialogAccFileMaker& maker) {
        Choose(maker.toolButtonFileOpen, model);
        Choose(maker.toolButtonFileOpen_2, thumbnail);
        QTest::mouseClick(maker.GetIdBoxes()[0], Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(maker.checkBox, Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(maker.makeButton, Qt::LeftButton);
    });
    PressMakerKeys();
    EXPECT_EQ(Texts(boxes), QStringList{QStringLiteral("Completed.")});
    // The container is looked for in the model's folder and not in the fixture's, where the
    // picture lies.
    FileInfoHeader header(early.filePath(QStringLiteral("cap.zacs")));
    ASSERT_TRUE(header.valid);
    QString extracted;
    EXPECT_EQ(PackedNames(header, "early.zip", extracted),
              (QStringList{QStringLiteral("cap.acc"), QStringLiteral("cap.amf"), QStringLiteral("cap.dae")}));
}

// Enter after typing the offset keeps the typed offset and nothing more: no open button takes the
// key to ask for a file, and Make does not run on half-made choices.
TEST_F(AccessoryMaker, EnterInTheOffsetBoxKeepsTheOffsetAndOpensNoFileDialog)
{
    ASSERT_NE(LoadAvatar("Female_A_V0_2_2"), nullptr);
    const QString model = Write("cap.dae", VeliraTest::AccessoryModel("VL_Hair"));
    VeliraTest::RecordingMessageBoxService boxes;
    bool shown = false;
    WhenMakerShown([&](DialogAccFileMaker& maker) {
        shown = true;
        // Placed ahead of the keys so that a file dialog opened by mistake would be answered and
        // counted instead of blocking the test.
        const VeliraTest::FileDialogAnswer answer(model);
        maker.spinBox->setFocus();
        // Selecting the old value makes the typed digits replace it; otherwise they would be added
        // to the 35 already there.
        maker.spinBox->selectAll();
        QTest::keyClicks(maker.spinBox, QStringLiteral("40"));
        QTest::keyClick(maker.spinBox, Qt::Key_Return);
        EXPECT_EQ(answer.answered, 0) << "a file dialog came up";
        EXPECT_TRUE(maker.accessoryPath->text().isEmpty());
        // The text after << is evaluated just when the check fails, and then the list has a first
        // entry.
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
        // Return must not act as the dialog's own confirmation and close it either.
        EXPECT_TRUE(maker.isVisible());
        EXPECT_EQ(maker.spinBox->value(), 40);
        EXPECT_EQ(maker.horizontalSlider->value(), 40);
    });
    PressMakerKeys();
    EXPECT_TRUE(shown);
}

TEST_F(AccessoryMaker, SavingAnAccessoryFileOpensTheMakerAndRemembersTheFolder)
{
    ASSERT_NE(LoadAvatar("Female_A_V0_2_2"), nullptr);
    // Answers the dialog that asks for a name, which comes up during SaveFile. The name chosen
    // differs from the maker's own naming, so a file written under it could be told apart.
    VeliraTest::NamingDialog names(folder.filePath(QStringLiteral("elsewhere.zacs")));
    bool shown = false;
    WhenMakerShown([&](DialogAccFileMaker&) { shown = true; });
    // Returns after both the naming dialog and the maker are done, so the flag and the requests
    // can be read straight away.
    EXPECT_TRUE(window->SaveFile(56, false, QString(), 1));
    EXPECT_TRUE(shown);
    ASSERT_EQ(names.requests.size(), 1u);
    EXPECT_EQ(names.requests[0].filter, QStringLiteral("Accessory Files (*.zacs)"));
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    // The folder alone is remembered, with a slash at its end and without the chosen file name.
    EXPECT_EQ(store.value(QStringLiteral("CurrentAccessoryFilePath")).toString(), folder.path() + QLatin1Char('/'));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("elsewhere.zacs")))) << "the name is not used";
}

// The "Calculate" progress rises once per fifteenth of a mesh from 80 and stops at 100; the search
// grid's cell is the mean extent of the triangles' boxes grown by the offset.
TEST(AccessoryMakerSearch, ProgressStepsAndCellSize)
{
    struct Case
    {
        std::uint32_t vertices;
        int first;
        int second;
        int last;
    };
    // The values fit 80 + i / step, with step = vertices / 15 in whole numbers but at least 1, and
    // a limit of 100. For 30 the step is 2 and the last is 80 + 29 / 2 = 94; for 29 it is 1 and
    // 108 is cut to 100; for 200 it is 13 and gives 95. With 4 vertices the division gives 0, so
    // the lower limit of 1 is what avoids dividing by zero.
    for (const Case& c : {Case{30, 80, 80, 94}, Case{29, 80, 81, 100}, Case{200, 80, 80, 95}, Case{4, 80, 81, 83}}) {
        SCOPED_TRACE(c.vertices);
        const std::vector<int> shown = DialogAccFileMaker::CalculateProgressSteps(c.vertices);
        ASSERT_EQ(shown.size(), c.vertices);
        EXPECT_EQ(shown[0], c.first);
        EXPECT_EQ(shown[1], c.second);
        EXPECT_EQ(shown.back(), c.last);
    }
    // A mesh without vertices gives an empty list, so a caller must not read a first or last step
    // from it.
    EXPECT_TRUE(DialogAccFileMaker::CalculateProgressSteps(0).empty());

    const std::vector<vec3> positions{{0, 0, 0}, {10, 0, 0}, {0, 4, 0}, {0, 0, 6}};
    // The first corner of both boxes is left at its initial value; the expected extents need it to
    // be vertex 0. The triangles are then 0, 1, 2 and 0, 2, 3.
    std::vector<DialogAccFileMaker::TriangleBox> boxes(2);
    boxes[0].corners[1] = 1;
    boxes[0].corners[2] = 2;
    boxes[1].corners[1] = 2;
    boxes[1].corners[2] = 3;
    // Grown by 1: extents (12, 6, 2) and (2, 6, 8), 36 over six axes.
    EXPECT_FLOAT_EQ(DialogAccFileMaker::ComputeCellSize(positions, boxes, 1.f), 6.f);
    // Computing the cell size also fills in each box, already grown by the offset. The second
    // triangle reaches from (0, 0, 0) to (0, 4, 6), so its upper corner becomes (1, 5, 7).
    EXPECT_EQ(boxes[0].boxMin, vec3(-1, -1, -1));
    EXPECT_EQ(boxes[1].boxMax, vec3(1, 5, 7));
}
