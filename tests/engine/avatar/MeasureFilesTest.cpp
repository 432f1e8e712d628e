// Measure and avatar tape files: written by the avatar root, read back into the current avatar root
// field by field, refused for a newer version, another avatar or damaged content, and the older
// plain form with records from before the paths were stored.
#include "MeasureAvatarScene.h"

#include "support/RecordingMessageBoxService.h"

#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/LinearAvatarTape.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <typeinfo>

using namespace Velira;
using namespace MeasureAvatarScene;

namespace measure_files_test {

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using ScratchFile = std::unique_ptr<FILE, FileCloser>;

// Hands the writer a temporary file and returns the bytes it left there. The length is the stream
// position after the write, so the writer has to finish at the end of its output.
template <class Write>
QByteArray Written(Write write)
{
    ScratchFile file(std::tmpfile());
    write(file.get());
    QByteArray bytes(static_cast<int>(std::ftell(file.get())), '\0');
    // A stream used for both has to be repositioned between writing and reading; this also takes
    // it back to the first byte.
    std::rewind(file.get());
    EXPECT_EQ(std::fread(bytes.data(), 1, static_cast<size_t>(bytes.size()), file.get()),
              static_cast<size_t>(bytes.size()));
    return bytes;
}

// Gives the value's bytes as they lie in memory, in the machine's own order, so T must be a plain
// type without pointers. std::int32_t(4), for example, gives four bytes that hold the number 4.
template <class T>
QByteArray Bytes(const T& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Puts content into a file container of the given kind. The stream is not closed here but handed
// back to FinishContentStream, whose answer becomes the result.
bool WriteContainer(const QString& path, int kind, const QByteArray& content)
{
    FileInfoHeader container(path, FileInfoHeader::AccessCStream, kind, QStringLiteral("w"));
    FILE* stream = nullptr;
    if (!container.GetContentStream(stream))
        return false;
    std::fwrite(content.constData(), 1, static_cast<size_t>(content.size()), stream);
    return container.FinishContentStream(stream);
}

QByteArray ContentOf(const QString& path)
{
    FileInfoHeader container(path);
    QByteArray content;
    EXPECT_TRUE(container.GetContent(content));
    return content;
}

// Writes the bytes with no container round them, the form in which the version stands as text at
// the start. The result is true only if the file opened and took every byte.
bool WritePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void ExpectSameRecord(const TrianglePointRecord& read, const TrianglePointRecord& written)
{
    EXPECT_EQ(read.triangle, written.triangle);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(read.vertices[k], written.vertices[k]);
        EXPECT_EQ(read.weights[k], written.weights[k]);
    }
}

// What a file keeps of a measure, and what recomputing it on the same body gives again.
void ExpectSameMeasure(const Measure& read, const Measure& written)
{
    // The types must agree before anything else: the dynamic_casts to references further down
    // would throw on a measure of another class. A failed ASSERT leaves only this function; the
    // calling test goes on.
    ASSERT_TRUE(typeid(read) == typeid(written));
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.measurementType, written.measurementType);
    // Lengths and positions get a tolerance because reading recomputes them from the records;
    // names, triangles and counts must be equal.
    EXPECT_NEAR(read.lengths[Measure::kBasic], written.lengths[Measure::kBasic], 1e-3f);
    EXPECT_NEAR(read.lengths[Measure::kSurface], written.lengths[Measure::kSurface], 1e-3f);
    for (int type = 0; type < 2; ++type) {
        const auto& readLists = read.committedPaths[static_cast<size_t>(type)];
        const auto& writtenLists = written.committedPaths[static_cast<size_t>(type)];
        ASSERT_EQ(readLists.size(), writtenLists.size());
        for (size_t i = 0; i < readLists.size(); ++i) {
            ASSERT_EQ(readLists[i].points.size(), writtenLists[i].points.size());
            for (size_t j = 0; j < readLists[i].points.size(); ++j) {
                EXPECT_NEAR(Length(readLists[i].points[j].position - writtenLists[i].points[j].position), 0.0f, 1e-4f);
                EXPECT_EQ(readLists[i].points[j].triangle, writtenLists[i].points[j].triangle);
            }
        }
    }
    // The branch is chosen by the measure that was written, and a class derived from one of these
    // three takes its base's branch.
    if (const auto* tape = dynamic_cast<const TapeMeasure*>(&written)) {
        const auto& readTape = dynamic_cast<const TapeMeasure&>(read);
        EXPECT_EQ(readTape.controlPointCount, tape->controlPointCount);
        ASSERT_EQ(readTape.controlRecords.size(), tape->controlRecords.size());
        for (size_t i = 0; i < tape->controlRecords.size(); ++i)
            ExpectSameRecord(readTape.controlRecords[i], tape->controlRecords[i]);
    } else if (const auto* girth = dynamic_cast<const CircumMeasure*>(&written)) {
        const auto& readGirth = dynamic_cast<const CircumMeasure&>(read);
        EXPECT_EQ(readGirth.pickCount, 3);
        // Compared exactly even for old records, which hold no normal: there it has to come out
        // the same from the picks.
        EXPECT_EQ(readGirth.planeNormal, girth->planeNormal);
        for (size_t i = 0; i < 3; ++i) {
            ExpectSameRecord(readGirth.pickRecords[i], girth->pickRecords[i]);
            EXPECT_NEAR(Length(readGirth.picks[i].position - girth->picks[i].position), 0.0f, 1e-4f);
        }
    } else if (const auto* height = dynamic_cast<const HeightMeasure*>(&written)) {
        const auto& readHeight = dynamic_cast<const HeightMeasure&>(read);
        EXPECT_EQ(readHeight.level, height->level);
        ExpectSameRecord(readHeight.baseRecord, height->baseRecord);
        EXPECT_NEAR(Length(readHeight.basePoint.position - height->basePoint.position), 0.0f, 1e-4f);
    }
}

// The record of a measure as files before version 2 held it: without the plane normal of a
// circumference and without the paths block.
QByteArray OldRecord(const Measure& measure)
{
    // The paths block is the last part of a record and the plane normal stands right before it, so
    // one cut from the end removes both. The block's length is found by writing it alone; for a
    // circumference three floats, 12 bytes, are added.
    const QByteArray record = Written([&](FILE* f) { measure.WriteBinary(f); });
    qsizetype dropped = Written([&](FILE* f) { measure.WritePaths(f); }).size();
    if (dynamic_cast<const CircumMeasure*>(&measure) != nullptr)
        dropped += 3 * static_cast<qsizetype>(sizeof(float));
    return record.left(record.size() - dropped);
}

// Adds to the scene a folder that is deleted with the fixture and a recorder for message boxes, in
// which the tests look for the text of a refusal.
class MeasureFiles : public Scene
{
protected:
    // Reading recomputes every measure and turns its stretches head to tail; the measures compared
    // with what was read are turned the same way.
    static void Orient(const ElementVector<Measure*>& list)
    {
        for (Measure* measure : list) {
            measure->OrientPaths(Measure::kBasic);
            measure->OrientPaths(Measure::kSurface);
        }
    }

    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    VeliraTest::RecordingMessageBoxService messages;
};

TEST_F(MeasureFiles, SavedMeasuresReadBackFieldByField)
{
    AddOneOfEach();
    Orient(root->measures);
    root->measures[0]->measurementType = Measure::kSurface;
    root->measures[0]->ComputeLengths();
    // Keeps the pointers past the loads. They are still read after the list has been replaced, so
    // a load must not delete the measures it takes off.
    const std::vector<Measure*> saved = Entries(root->measures);
    const QString path = PathOf("body.mea");
    root->SaveMeasures(path);
    EXPECT_EQ(CurrentFileRecords::Instance().measure.path, path);
    const QByteArray content = ContentOf(path);
    // The content starts with the version as four raw bytes, with no text before it.
    EXPECT_EQ(content.left(4), Bytes(std::int32_t(4)));

    for (const bool undoable : {false, true}) {
        SCOPED_TRACE(undoable);
        // The second round loads over the result of the first. Only that round may add an undo
        // record, and exactly one for the whole file, with all new measures in list order.
        const size_t changes = undo.measureChanges.size();
        ASSERT_TRUE(avatar.LoadMeasures(path, undoable));
        ASSERT_EQ(root->measures.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(root->measures[i], saved[i]);
            EXPECT_EQ(root->measures[i]->mesh, static_cast<Mesh*>(skin.get()));
            EXPECT_TRUE(root->ownedMeasures.Contains(root->measures[i]));
            ExpectSameMeasure(*root->measures[i], *saved[i]);
        }
        if (undoable) {
            ASSERT_EQ(undo.measureChanges.size(), changes + 1);
            EXPECT_EQ(undo.measureChanges.back().added, Entries(root->measures));
        } else {
            EXPECT_EQ(undo.measureChanges.size(), changes);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MeasureFiles, SavedAvatarTapesReadBackWithTheirKindsAndNames)
{
    root->AddLinearAvatarTape(WorkingTape(*skin, {MeasureMeshes::OnSide(5, 0.5f, 6), MeasureMeshes::OnSide(3, 0.5f, 6),
                                                  MeasureMeshes::OnSide(1, 0.5f, 6)}));
    root->AddCircumAvatarTape(WorkingGirth(*skin, MeasureMeshes::OnSide(0, 0.5f, 6), MeasureMeshes::OnSide(5, 0.5f, 6),
                                           MeasureMeshes::OnSide(8, 0.75f, 6)));
    Orient(root->avatarTapes);
    const std::vector<Measure*> saved = Entries(root->avatarTapes);
    ASSERT_EQ(saved[0]->name, QStringLiteral("TapeMeasure_%1").arg(saved[0]->id));
    const QString path = PathOf("body.tap");
    root->SaveAvatarTapes(path);
    EXPECT_EQ(CurrentFileRecords::Instance().avatarTape.path, path);

    ASSERT_TRUE(avatar.LoadAvatarTapes(path));
    ASSERT_EQ(root->avatarTapes.size(), 2u);
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameMeasure(*root->avatarTapes[i], *saved[i]);
    }
    EXPECT_EQ(root->avatarTapes[0]->kind, Measure::KindLinearAvatarTape);
    EXPECT_EQ(root->avatarTapes[0]->name, saved[0]->name) << "the name it was made with";
    // The two records come from the two tapes added at the start.
    EXPECT_EQ(undo.tapeChanges.size(), 2u) << "loading tapes makes no undo record";

    // A file without records still replaces every tape.
    root->avatarTapes.clear();
    // The file is written while the list is empty, and a tape is added only afterwards, so the
    // load has something to remove.
    root->SaveAvatarTapes(path);
    root->AddCircumAvatarTape(WorkingGirth(*skin, MeasureMeshes::OnSide(0, 0.5f, 6), MeasureMeshes::OnSide(5, 0.5f, 6),
                                           MeasureMeshes::OnSide(8, 0.75f, 6)));
    ASSERT_TRUE(avatar.LoadAvatarTapes(path));
    EXPECT_TRUE(root->avatarTapes.empty());
}

TEST_F(MeasureFiles, AFileForTheNullAvatarMatchesByTheMeshCountsAndANamedOneByName)
{
    AddOneOfEach();
    const QString path = PathOf("body.mea");
    // A skin with one vertex more than the prism.
    const Mesh prism = MeasureMeshes::Prism(kNotchedSection);
    std::vector<vec3> positions = prism.positions;
    positions.push_back(vec3(0, 50, 0));
    auto larger = std::make_unique<SkinController>();
    // The extra vertex belongs to no triangle: only the vertex count differs from the prism, while
    // the triangle count is the same.
    larger->Initialize(prism.vertexCount + 1, positions.data(), prism.triangleCount, prism.triangleIndices.data(), 1);

    // A file saved as NULL, in upper or lower case, is matched by the mesh counts, so one vertex
    // too many is refused. Under a real name the counts do not matter: ANNA loads into anna
    // although the skin is the larger one, and Bert is refused although the skin is the same.
    struct Case
    {
        const char* name;
        QString savedAs;
        QString rootId;
        SkinController* mainSkin;
        bool loads;
    } cases[] = {
        {"NULL, same counts", "NULL", "Anna", skin.get(), true},
        {"null in other case, same counts", "null", "Anna", skin.get(), true},
        {"NULL, one vertex more", "NULL", "Anna", larger.get(), false},
        {"by name in any case", "ANNA", "anna", larger.get(), true},
        {"another name", "Bert", "Anna", skin.get(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is saved under the case's id and on the prism skin; only then does the root
        // take the id and skin that the load will meet.
        root->avatarId = c.savedAs;
        root->mainSkinController = skin.get();
        root->SaveMeasures(path);
        root->avatarId = c.rootId;
        root->mainSkinController = c.mainSkin;
        // Taken anew in each case, since a load that succeeds replaces the measures with new
        // objects.
        const std::vector<Measure*> before = Entries(root->measures);
        messages.shown.clear();
        EXPECT_EQ(avatar.LoadMeasures(path, false), c.loads);
        if (c.loads) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(root->measures.size(), before.size());
            EXPECT_NE(Entries(root->measures), before);
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].request.text, QStringLiteral("No matching Avatar."));
            EXPECT_EQ(Entries(root->measures), before);
        }
    }
    // larger is destroyed when this test body ends, before TearDown runs, so the root must not
    // keep pointing at it.
    root->mainSkinController = skin.get();
}

TEST_F(MeasureFiles, OlderFilesLoadFromTheirRecordsAndNewerOrDamagedOnesAreRefused)
{
    AddOneOfEach();
    Orient(root->measures);
    const std::vector<Measure*> saved = Entries(root->measures);
    // This block, a count of 3 and then the three shortened records, is used below behind both
    // forms of version, text and number.
    QByteArray oldRecords = Bytes(std::int32_t(3));
    for (const Measure* measure : saved)
        oldRecords += OldRecord(*measure);
    const QString path = PathOf("old.mea");

    // Before version 4 the record count follows the version; before version 2 the records stop
    // before their paths, and the avatar root lays the paths again from the clicked points.
    ASSERT_TRUE(WritePlain(path, "version:1|^^|" + oldRecords));
    ASSERT_TRUE(avatar.LoadMeasures(path, false));
    ASSERT_EQ(root->measures.size(), 3u);
    for (size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameMeasure(*root->measures[i], *saved[i]);
    }
    ASSERT_TRUE(WriteContainer(path, FileKindNumber::MEA, Bytes(std::int32_t(1)) + oldRecords));
    ASSERT_TRUE(avatar.LoadMeasures(path, false));
    ExpectSameMeasure(*root->measures[1], *saved[1]);

    // Version 0: only heights are laid again.
    ASSERT_TRUE(WritePlain(path, "version:0|^^|" + Bytes(std::int32_t(1)) + OldRecord(*saved[2])));
    ASSERT_TRUE(avatar.LoadMeasures(path, false));
    ASSERT_EQ(root->measures.size(), 1u);
    ExpectSameMeasure(*root->measures[0], *saved[2]);
    EXPECT_TRUE(messages.shown.empty());

    const std::vector<Measure*> kept = Entries(root->measures);
    const QString higher = QStringLiteral("Failed to load. The file was created in a higher version.");
    const QString corrupted = QStringLiteral("Failed to load. Corrupted file.");
    // Saves and reads back at once, inside the initializer, because path is written over by each
    // case below. What is saved is the single height loaded last, as a whole version 4 file.
    const QByteArray current = ContentOf([&] {
        root->SaveMeasures(path);
        return path;
    }());
    // current.mid(4) drops the four version bytes, so that another version can stand in front of
    // good content. A version above 4 gets its own message. A version that is negative, absent or
    // without digits counts as damage, and so does a record count of -2 or 0x7fffffff.
    struct Case
    {
        const char* name;
        bool container;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"version 5", true, Bytes(std::int32_t(5)) + current.mid(4), higher},
        {"plain version 7", false, "version:7|^^|" + current.mid(4), higher},
        {"negative version", true, Bytes(std::int32_t(-1)), corrupted},
        {"no version", true, QByteArray(), corrupted},
        {"plain without its version text", false, "versio:1|^^|" + oldRecords, corrupted},
        {"plain version without digits", false, "version:|^^|" + oldRecords, corrupted},
        {"a count far beyond the bytes", true, Bytes(std::int32_t(1)) + Bytes(std::int32_t(0x7fffffff)), corrupted},
        {"a negative count", true, Bytes(std::int32_t(1)) + Bytes(std::int32_t(-2)), corrupted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        ASSERT_TRUE(c.container ? WriteContainer(path, FileKindNumber::MEA, c.bytes) : WritePlain(path, c.bytes));
        EXPECT_FALSE(avatar.LoadMeasures(path, true));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].request.text, c.message);
        EXPECT_EQ(Entries(root->measures), kept);
    }

    // Every cut of a whole file is refused and changes nothing.
    const size_t changes = undo.measureChanges.size();
    // Cut lengths of 0, 3, 6, 9 and so on fall on each offset within a four-byte field in turn. At
    // 0 there is no version, at 3 it is incomplete, and later cuts end somewhere in what follows
    // it.
    for (qsizetype cut = 0; cut < current.size(); cut += 3) {
        SCOPED_TRACE(cut);
        messages.shown.clear();
        ASSERT_TRUE(WriteContainer(path, FileKindNumber::MEA, current.left(cut)));
        EXPECT_FALSE(avatar.LoadMeasures(path, true));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].request.text, corrupted);
        EXPECT_EQ(Entries(root->measures), kept);
    }
    // The cut files were loaded with undo switched on, so a record would show here if a refused
    // load had reported one.
    EXPECT_EQ(undo.measureChanges.size(), changes);
    EXPECT_FALSE(avatar.LoadMeasures(PathOf("missing.mea"), false));
}

TEST_F(MeasureFiles, ACircumferenceAvatarTapeInAMeasureFileJoinsTheMeasures)
{
    root->AddCircumAvatarTape(WorkingGirth(*skin, MeasureMeshes::OnSide(0, 0.5f, 6), MeasureMeshes::OnSide(5, 0.5f, 6),
                                           MeasureMeshes::OnSide(8, 0.75f, 6)));
    // The same object now stands in both lists. Clearing measures after the save leaves it in
    // avatarTapes, where it serves as the pattern for the one read back.
    root->measures.push_back(root->avatarTapes[0]);
    const QString path = PathOf("tape.mea");
    root->SaveMeasures(path);
    root->measures.clear();
    ASSERT_TRUE(avatar.LoadMeasures(path, false));
    ASSERT_EQ(root->measures.size(), 1u);
    ExpectSameMeasure(*root->measures[0], *root->avatarTapes[0]);
}

TEST_F(MeasureFiles, AFileThatCannotBeWrittenLeavesNothingBehind)
{
    AddOneOfEach();
    const QString path = PathOf("missing-folder/body.mea");
    // The file records are shared by the whole program and may hold a path from an earlier test,
    // so the old value is compared and not an empty one.
    const QString before = CurrentFileRecords::Instance().measure.path;
    root->SaveMeasures(path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(CurrentFileRecords::Instance().measure.path, before);
}

} // namespace measure_files_test
