// Arrangement volume and point files through the library: what is written reads back, damaged and
// newer files are refused without touching the scene, and the lists keep their elements alive.
#include "LibraryTestSupport.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/library/UnReChangeArrangementList.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/undo/Editor2D.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <memory>
#include <zlib.h>

using namespace Velira;
using namespace VeliraTest;

namespace library_arrangements_test {

Matrix4 Numbered(float start)
{
    Matrix4 m;
    for (int i = 0; i < 16; ++i)
        m.m[i] = start + float(i);
    return m;
}

struct LibraryArrangements : LibraryFixture
{
    ~LibraryArrangements() override
    {
        ClearUndoStack();
        Library::ReleaseArrangements();
        // Saving and loading named the test's files as the current ones: the program's records go
        // back to what they were at start-up, for the tests after these.
        const Library::State fresh;
        for (const auto kind : {Library::CurrentFile::ArrangementVolumes, Library::CurrentFile::ArrangementPoints})
            Library::GetCurrentFile(kind) = fresh.currentFiles[std::size_t(kind)];
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A file of raw bytes.
    void WriteRaw(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A point file without container: version, count, then what writeRecords writes.
    template <typename WriteRecords>
    QString PlainPointFile(const char* name, std::int32_t version, std::int32_t count, WriteRecords writeRecords)
    {
        const QString path = Path(name);
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
        BinaryRecord::Write(file, version);
        BinaryRecord::Write(file, count);
        writeRecords(file);
        std::fclose(file);
        return path;
    }

    void ClearUndoStack()
    {
        editor.undoStack.clear();
        editor.curStackPos = -1;
    }

    QTemporaryDir folder;
    RecordingMessageBoxService messages;
    // The records of the arrangement lists go onto the 2D editor's stack.
    Editor2D editor;
    ScopedService<IFabricUndoStack> stackSlot{&editor};
};

// Two volumes saved and read back field by field; one whose joint names are equal keeps the local
// transform it was stored with. The loaded volumes take the shown state the list had before.
TEST_F(LibraryArrangements, VolumesReadBackFieldByField)
{
    std::vector<Pan*> pans;
    for (int i = 0; i < 2; ++i) {
        auto* pan = new Pan;
        pan->name = QStringLiteral("Band_%1").arg(i);
        pan->jointName0 = QStringLiteral("Hips");
        pan->jointName1 = i == 0 ? QStringLiteral("Knee") : QStringLiteral("Hips");
        pan->userOffset = Numbered(10.f * float(i));
        pan->SetLocalTransform(Numbered(100.f + float(i)));
        pan->height = 400.f + float(i);
        pan->radiusX = 120.f + float(i);
        pan->radiusY = 80.f + float(i);
        pans.push_back(pan);
    }
    Library::SetCurrentPans(pans);
    Library::SetPansShown(true);
    const QString path = Path("bands.pan");
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(path));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::ArrangementVolumes).path, path);

    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(path, false));
    const std::vector<Pan*>& read = Library::CurrentPans();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(Library::AvatarPans(), read);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Pan& pan = *read[std::size_t(i)];
        EXPECT_EQ(pan.name, QStringLiteral("Band_%1").arg(i));
        EXPECT_EQ(pan.jointName0, QStringLiteral("Hips"));
        EXPECT_EQ(pan.jointName1, i == 0 ? QStringLiteral("Knee") : QStringLiteral("Hips"));
        EXPECT_EQ(pan.userOffset, Numbered(10.f * float(i)));
        EXPECT_EQ(pan.local, Numbered(100.f + float(i)));
        EXPECT_EQ(pan.height, 400.f + float(i));
        EXPECT_EQ(pan.radiusX, 120.f + float(i));
        EXPECT_EQ(pan.radiusY, 80.f + float(i));
        EXPECT_EQ(pan.outline.size(), std::size_t(Pan::kSegments + 1));
        EXPECT_TRUE(pan.drawEnabled) << "the list was shown before the load";
    }
    EXPECT_EQ(Library::FindPanByName(QStringLiteral("Band_1")), read[1]);
    EXPECT_EQ(Library::FindPanByName(QStringLiteral("band_1")), nullptr);
    EXPECT_TRUE(messages.shown.empty());

    // Into an empty scene the volumes start hidden.
    Library::ReleaseArrangements();
    EXPECT_FALSE(Library::ArePansShown());
    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(path, false));
    EXPECT_FALSE(Library::ArePansShown());
}

// The text form of older volume files, plain and gzip-compressed.
TEST_F(LibraryArrangements, OlderTextVolumeFilesAreRead)
{
    QByteArray text = "Velria Pan File Format 2|^^|1|^^|\"Chest\" \"Spine\" \"Neck\" ";
    for (int matrix = 0; matrix < 2; ++matrix)
        for (int i = 0; i < 16; ++i)
            text += QByteArray::number(i % 5 == 0 ? 1 : 0) + ".000000 ";
    text += "0 350.000000 140.000000 100.000000 1.000000|^^|";
    WriteRaw(Path("old.pan"), text);
    gzFile gzip = gzopen(QFile::encodeName(Path("old.gz.pan")).constData(), "wb");
    ASSERT_NE(gzip, nullptr);
    ASSERT_EQ(gzwrite(gzip, text.constData(), unsigned(text.size())), int(text.size()));
    gzclose(gzip);
    for (const char* name : {"old.pan", "old.gz.pan"}) {
        SCOPED_TRACE(name);
        Library::ReleaseArrangements();
        ASSERT_TRUE(Library::LoadArrangementBoundingVolume(Path(name), false));
        ASSERT_EQ(Library::CurrentPans().size(), 1u);
        const Pan& pan = *Library::CurrentPans().front();
        EXPECT_EQ(pan.name, QStringLiteral("Chest"));
        EXPECT_EQ(pan.jointName1, QStringLiteral("Neck"));
        EXPECT_EQ(pan.height, 350.f);
        EXPECT_EQ(pan.radiusX, 140.f);
        EXPECT_EQ(pan.radiusY, 100.f);
    }
}

// Points read back field by field; the last field of a record exists from version 88 on.
TEST_F(LibraryArrangements, PointsReadBackFieldByField)
{
    auto* point = new Arrangement;
    point->name = QStringLiteral("Front");
    point->volumeName = QStringLiteral("Band_0");
    point->arrangementType = Arrangement::Flat;
    point->positionX = 0.25f;
    point->positionY = -0.5f;
    point->offset = 12.f;
    point->orientation = 90.f;
    point->upDownReverse = true;
    point->wrapDirection = 7;
    Library::SetCurrentArrangements({point});
    ASSERT_TRUE(Library::SaveArrangementPoint(Path("points.arr")));
    ASSERT_TRUE(Library::LoadArrangementPoint(Path("points.arr"), false));
    ASSERT_EQ(Library::CurrentArrangements().size(), 1u);
    const Arrangement& read = *Library::CurrentArrangements().front();
    EXPECT_NE(&read, point);
    EXPECT_EQ(read.name, QStringLiteral("Front"));
    EXPECT_EQ(read.volumeName, QStringLiteral("Band_0"));
    EXPECT_EQ(read.arrangementType, Arrangement::Flat);
    EXPECT_EQ(read.positionX, 0.25f);
    EXPECT_EQ(read.positionY, -0.5f);
    EXPECT_EQ(read.offset, 12.f);
    EXPECT_EQ(read.orientation, 90.f);
    EXPECT_TRUE(read.upDownReverse);
    EXPECT_FALSE(read.leftRightReverse);
    EXPECT_EQ(read.wrapDirection, 7);

    const auto record = [](FILE* file, bool withLast) {
        WriteString(file, QStringLiteral("P"));
        WriteString(file, QStringLiteral("V"));
        BinaryRecord::Write(file, std::int32_t(1));
        for (float value : {0.1f, 0.2f, 3.f, 45.f})
            BinaryRecord::Write(file, value);
        const unsigned char flags[2] = {0, 1};
        std::fwrite(flags, 1, 2, file);
        if (withLast)
            BinaryRecord::Write(file, std::int32_t(5));
    };
    for (const auto& [version, wrap] : {std::pair{87, 1}, std::pair{88, 5}}) {
        SCOPED_TRACE(version);
        const QString path = PlainPointFile("plain.arr", version, 2, [&](FILE* file) {
            record(file, version > 87);
            record(file, version > 87);
        });
        ASSERT_TRUE(Library::LoadArrangementPoint(path, false));
        ASSERT_EQ(Library::CurrentArrangements().size(), 2u);
        EXPECT_EQ(Library::CurrentArrangements().back()->wrapDirection, wrap);
        EXPECT_TRUE(Library::CurrentArrangements().back()->leftRightReverse);
    }
}

// Damaged and newer files are refused with their message and leave both lists as they were.
TEST_F(LibraryArrangements, RefusedFilesLeaveTheSceneAsItWas)
{
    auto* pan = new Pan;
    auto* point = new Arrangement;
    Library::SetCurrentPans({pan});
    Library::SetCurrentArrangements({point});
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(Path("good.pan")));
    ASSERT_TRUE(Library::SaveArrangementPoint(Path("good.arr")));
    QFile good(Path("good.pan"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray goodPan = good.readAll();

    const QString corrupted = QStringLiteral("Failed to load. Corrupted file.");
    const auto pointRecordBytes = [](FILE* file) {
        WriteString(file, QStringLiteral("P"));
        WriteString(file, QStringLiteral("V"));
    };
    struct Case
    {
        const char* what;
        QString path;
        bool volumes;
        QString message;
    };
    const std::vector<Case> cases = {
        {"cut short", (WriteRaw(Path("cut.pan"), goodPan.left(goodPan.size() - 7)), Path("cut.pan")), true, corrupted},
        {"newer volume text file", (WriteRaw(Path("new.pan"), "Velria Pan File Format 4|^^|0|^^|"), Path("new.pan")),
         true, QStringLiteral("Failed to load. The file was created in a higher version.")},
        {"not a volume file", (WriteRaw(Path("junk.pan"), "no arrangement here"), Path("junk.pan")), true, corrupted},
        {"volume count beyond the file",
         (WriteRaw(Path("many.pan"), "Velria Pan File Format 2|^^|99999|^^|\"A\""), Path("many.pan")), true, corrupted},
        {"newer point file", PlainPointFile("new.arr", 266, 0, [](FILE*) {}), false,
         QStringLiteral("Failed to load the Arrangement file. The file was created in a higher version.")},
        {"negative point count", PlainPointFile("negative.arr", 265, -1, [](FILE*) {}), false, corrupted},
        {"point count beyond the file", PlainPointFile("many.arr", 265, 1 << 30, pointRecordBytes), false, corrupted},
        {"point record cut short", PlainPointFile("cut.arr", 265, 1, pointRecordBytes), false, corrupted},
        {"no version", (WriteRaw(Path("empty.arr"), "ab"), Path("empty.arr")), false, corrupted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        const bool loaded = c.volumes ? Library::LoadArrangementBoundingVolume(c.path, true)
                                      : Library::LoadArrangementPoint(c.path, true);
        EXPECT_FALSE(loaded);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front().request.text, c.message);
        EXPECT_EQ(Library::CurrentPans(), std::vector<Pan*>{pan});
        EXPECT_EQ(Library::CurrentArrangements(), std::vector<Arrangement*>{point});
        EXPECT_TRUE(editor.undoStack.empty());
    }
    messages.shown.clear();
    EXPECT_FALSE(Library::LoadArrangementBoundingVolume(Path("missing.pan"), false));
    EXPECT_TRUE(messages.shown.empty()) << "a file that cannot be opened is not reported";
}

// Loading without undo twice frees the first load's volumes; a load with undo is one step that
// puts the old list back and keeps both lists alive while it lasts.
TEST_F(LibraryArrangements, ListsKeepTheirVolumesAliveAsLongAsSomethingHoldsThem)
{
    auto* saved = new Pan;
    saved->name = QStringLiteral("Saved");
    const quint32 savedId = saved->id;
    Library::SetCurrentPans({saved});
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(Path("one.pan")));

    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(Path("one.pan"), false));
    Pan* first = Library::CurrentPans().front();
    const quint32 firstId = first->id;
    EXPECT_EQ(ElementIdMap::Find(savedId), nullptr) << "nothing holds the list before any more";
    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(Path("one.pan"), false));
    EXPECT_EQ(ElementIdMap::Find(firstId), nullptr);
    Pan* second = Library::CurrentPans().front();
    EXPECT_EQ(Library::AvatarPans(), std::vector<Pan*>{second});

    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(Path("one.pan"), true));
    Pan* third = Library::CurrentPans().front();
    EXPECT_EQ(Library::AvatarPans(), std::vector<Pan*>{second}) << "an undoable load leaves the avatar's list";
    ASSERT_EQ(editor.undoStack.size(), 1u);
    ASSERT_NE(dynamic_cast<UnReChangePan*>(editor.undoStack.back().get()), nullptr);
    editor.Undo();
    EXPECT_EQ(Library::CurrentPans(), std::vector<Pan*>{second});
    editor.Redo();
    EXPECT_EQ(Library::CurrentPans(), std::vector<Pan*>{third});

    // Removing the volume leaves it to its step; once the step goes it is freed.
    const quint32 thirdId = third->id;
    Library::RemovePans({third});
    EXPECT_TRUE(Library::CurrentPans().empty());
    EXPECT_EQ(ElementIdMap::Find(thirdId), third);
    ClearUndoStack();
    EXPECT_EQ(ElementIdMap::Find(thirdId), nullptr);
    EXPECT_EQ(Library::AvatarPans(), std::vector<Pan*>{second});
}

// Re-binding after the skeleton changed moves a volume that names two different joints onto the
// current avatar's joints (frame x offset), and leaves a volume with equal names where it was stored.
TEST_F(LibraryArrangements, ReattachingBindsVolumesToTheCurrentAvatarsJoints)
{
    Transformer3D avatarNode(QStringLiteral("Avatars"));
    AvatarRoot root(QStringLiteral("Avatar"));
    Transformer3D hips(QStringLiteral("Hips"));
    Transformer3D knee(QStringLiteral("Knee"));
    avatarNode.AddChild(&root);
    root.AddChild(&hips);
    root.AddChild(&knee);
    hips.world = Matrix4::Translation(vec3(0.f, 900.f, 0.f));
    knee.world = Matrix4::Translation(vec3(400.f, 900.f, 0.f));
    Library::GetAvatar().SetAvatarNode(&avatarNode);

    auto* bound = new Pan;
    bound->jointName0 = QStringLiteral("Hips");
    bound->jointName1 = QStringLiteral("Knee");
    bound->userOffset = Matrix4::Translation(vec3(0.f, 0.f, 25.f));
    auto* free = new Pan;
    free->jointName0 = free->jointName1 = QStringLiteral("Hips");
    free->SetLocalTransform(Numbered(3.f));
    Library::SetCurrentPans({bound, free});
    Library::ReattachPansByName();
    Library::GetAvatar().SetAvatarNode(nullptr);

    // The band's frame: y from hips to knee, z up, origin halfway; the offset lifts it by 25.
    EXPECT_EQ(bound->local.GetTranslation(), vec3(200.f, 925.f, 0.f));
    EXPECT_EQ(free->local, Numbered(3.f));
    root.RemoveChild(&hips);
    root.RemoveChild(&knee);
    avatarNode.RemoveChild(&root);
}

// A save that cannot write its file reports the failure and keeps the file record.
TEST_F(LibraryArrangements, AFailedSaveKeepsTheFileRecord)
{
    Library::SetCurrentArrangements({new Arrangement});
    const QString record = Library::GetCurrentFile(Library::CurrentFile::ArrangementPoints).path;
    EXPECT_FALSE(Library::SaveArrangementPoint(Path("missing/points.arr")));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::ArrangementPoints).path, record);
}

} // namespace library_arrangements_test
