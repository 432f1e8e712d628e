/*
 * Checks the saved form of an avatar's sizes in both directions: the binary content block, the
 * file around it and the XML element for interchange. Two helpers go through temporary C streams:
 * one captures what an avatar writes, the other consumes the identification (version, name, vertex
 * and triangle counts) and hands the rest to the reader. The tests alter the fixture's `root` and
 * compare lengths, widths, samples or whole byte blocks. Refusals are read from a recording
 * message box service, which has to be alive during the call.
 */
#include "engine/avatar/Avatar.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include "RefitAvatar.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <cstdio>

using namespace Velira;

namespace avatar_size_file_test {

// The bytes of the content block, and a stream over them positioned after the identification.
QByteArray ContentOf(const AvatarRoot& root)
{
    // The writer starts at offset 0 and leaves the position at the end of what it wrote, so ftell
    // gives the size of the block. The array needs that size before fread copies into its buffer.
    std::FILE* stream = std::tmpfile();
    root.WriteAvatarSizeContent(stream);
    const long size = std::ftell(stream);
    QByteArray bytes(static_cast<int>(size), '\0');
    std::rewind(stream);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), stream), static_cast<size_t>(size));
    std::fclose(stream);
    return bytes;
}

// Reads the content block into root the way the loader does after its checks.
bool ReadContent(AvatarRoot& root, const QByteArray& bytes, int asVersion = -1)
{
    // The identification has to be consumed in exactly this order, because ReadAvatarSize carries
    // on from the current stream position.
    std::FILE* stream = std::tmpfile();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::rewind(stream);
    uint32_t version = 0;
    QString name;
    uint32_t vertices = 0, triangles = 0;
    EXPECT_TRUE(BinaryRecord::Read(stream, version));
    EXPECT_EQ(version, 2u);
    EXPECT_TRUE(ReadString(stream, name) && BinaryRecord::Read(stream, vertices) &&
                BinaryRecord::Read(stream, triangles));
    // A negative asVersion passes on the version found in the bytes, which is 2. Another value
    // only changes what the reader is told; the bytes themselves stay as they were written.
    const bool read = root.ReadAvatarSize(stream, asVersion < 0 ? static_cast<int>(version) : asVersion, false);
    std::fclose(stream);
    return read;
}

} // namespace avatar_size_file_test

using AvatarSizeFile = RefitAvatar;

// A full round trip. Index 57 is out of range for three joints, so {1, 57, 2} comes back as {1,
// 2}, with the valid indices in their old order.
TEST_F(AvatarSizeFile, ContentReadsBackIntoTheAvatar)
{
    root.lengthDefinitions[Body::kToNeck].joints = {1, 57, 2}; // the skin has 3 joints
    root.lengthDefinitions[Body::kToNeck].pivotMode = true;
    const QByteArray written = avatar_size_file_test::ContentOf(root);

    const Body saved = root.body;
    // The read has to undo these edits. The segment's joint has no expectation of its own; the
    // byte comparison at the end covers it.
    root.body.lengths[Body::kToNeck] = 5.0f;
    root.bodySpace[1][1].name = QStringLiteral("changed");
    root.segments[0].joint0 = 2;
    ASSERT_TRUE(avatar_size_file_test::ReadContent(root, written));
    EXPECT_EQ(root.body.lengths, saved.lengths);
    EXPECT_EQ(root.body.widths, saved.widths);
    EXPECT_EQ(root.bodySpace[1][1].name, QStringLiteral("Sample 1 1"));
    EXPECT_EQ(root.lengthDefinitions[Body::kToNeck].joints, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(root.lengthDefinitions[Body::kToNeck].pivotMode);
    // The dropped index is put back so that the second write starts from the same joint list as
    // the first and the bytes can be compared.
    root.lengthDefinitions[Body::kToNeck].joints = {1, 57, 2};
    EXPECT_EQ(avatar_size_file_test::ContentOf(root), written);
}

// Saving accepts a body space of a single row, but reading the same block back fails.
TEST_F(AvatarSizeFile, OneRowOfSamplesSavesButDoesNotReadBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sizes.avs"));
    root.bodySpace.resize(1);
    root.SaveAvatarSize(path);
    ASSERT_TRUE(QFile::exists(path));

    const QByteArray written = avatar_size_file_test::ContentOf(root);
    const std::vector<std::vector<Body>> before = root.bodySpace;
    // Set after the block was written, so a 5 that is still there after the refused read shows
    // that the body was left alone.
    root.body.lengths[Body::kToNeck] = 5.0f;
    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_FALSE(avatar_size_file_test::ReadContent(root, written));
    // (A segment measured by To Neck has no second joint, which its reader tells first.)
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().request.text, QStringLiteral("Invalid Avatar Size data."));
    EXPECT_EQ(root.body.lengths[Body::kToNeck], 5.0f);
    EXPECT_EQ(root.bodySpace.size(), 1u);

    // A file cut anywhere after its identification is refused the same way.
    for (int cut = 20; cut < written.size(); cut += 97) {
        // The cuts fall at 20, 117, 214 and so on. A cut inside the identification would trip
        // ReadContent's own expectations instead of reaching the reader under test.
        SCOPED_TRACE(cut);
        // The samples are reset so that a pass does not depend on what the previous refused read
        // left in them.
        root.bodySpace = before;
        EXPECT_FALSE(avatar_size_file_test::ReadContent(root, written.left(cut)));
    }
}

// A refused save must leave an existing file as it was. The three bytes of "old" show up as a size
// of 3, whereas opening the file for writing would have truncated it.
TEST_F(AvatarSizeFile, SavingIsRefusedWithoutBodySpaceOrSkin)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.avs"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    struct Case
    {
        const char* message;
        bool dropBodySpace;
    };
    const Case cases[] = {
        {"Failed to save the Avatar Size file. No Body Space data found.", true},
        {"Failed to save the Avatar Size file. Main Skin Controller not specified.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        VeliraTest::RecordingMessageBoxService boxes;
        SkinController* const skin = root.mainSkinController;
        const std::vector<std::vector<Body>> space = root.bodySpace;
        if (c.dropBodySpace)
            root.bodySpace.clear();
        else
            root.mainSkinController = nullptr;
        root.SaveAvatarSize(path);
        // Both are restored before the assertion, because a failing ASSERT returns from the test
        // at once and would leave the fixture without its skin or samples.
        root.mainSkinController = skin;
        root.bodySpace = space;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QString::fromLatin1(c.message));
        EXPECT_EQ(QFileInfo(path).size(), 3);
    }
}

// The same bytes are read under two version numbers. As version 0, both samples of the first row
// get 1309 to the neck and a neck length of 67; as version 1 they get neither.
TEST_F(AvatarSizeFile, VersionZeroFilesGetTheNeckOfTheFirstSamples)
{
    root.bodySpace[1][0].lengths[Body::kHeadLength] = 178.0f;
    const QByteArray written = avatar_size_file_test::ContentOf(root);
    // Version 0 goes first, so the second pass also shows that a read replaces the values an
    // earlier one put into the samples.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(avatar_size_file_test::ReadContent(root, written, version));
        for (int c = 0; c < 2; ++c) {
            const std::vector<float>& lengths = root.bodySpace[0][c].lengths;
            EXPECT_EQ(lengths[Body::kToNeck] == 1309.0f, version == 0);
            EXPECT_EQ(lengths[Body::kNeckLength] == 67.0f, version == 0);
        }
    }
}

TEST_F(AvatarSizeFile, RefusalsAreToldToTheUser)
{
    // The fixture's avatar is the program's avatar for the loads.
    Transformer3D avatarNode;
    // The instance is shared by the whole program while avatarNode is a local, so the previous
    // node is remembered and set again at the end. Otherwise the instance would keep a pointer to
    // a dead node.
    Transformer3D* const previous = Avatar::Instance().GetAvatarNode();
    Avatar::Instance().SetAvatarNode(&avatarNode);
    avatarNode.AddChild(&root);
    root.avatarId = QStringLiteral("Someone");
    QTemporaryDir folder;
    struct Case
    {
        const char* name;
        QByteArray content;
        const char* message; // none: refused silently
    };
    // The version is the first four bytes, lowest byte first: 3, 0, 0, 0 is read as 3, one above
    // the version that is written.
    QByteArray higher(4, '\0');
    higher[0] = 3;
    QByteArray unmatched(4, '\0');
    unmatched[0] = 2;
    unmatched += QByteArray("\x04\0\0\0Nobody", 10) + QByteArray(8, '\0');
    const Case cases[] = {
        {"missing.avs", QByteArray(), "Failed to load the Avatar Size file. Invalid file path."},
        {"empty.avs", QByteArray(""), nullptr},
        {"higher.avs", higher, "Failed to load the Avatar Size file. The file was created in a higher version."},
        {"unmatched.avs", unmatched, "No matching Avatar."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        // QByteArray() is null, while QByteArray("") is empty but not null. So missing.avs is not
        // created, and empty.avs exists with zero bytes and is refused without a message.
        if (!c.content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(Avatar::Instance().LoadAvatarSize(path, false));
        ASSERT_EQ(boxes.shown.size(), c.message != nullptr ? 1u : 0u);
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.shown[0].request.text, QString::fromLatin1(c.message));
        }
    }
    avatarNode.RemoveChild(&root);
    Avatar::Instance().SetAvatarNode(previous);
}

// Sizes are held at ten times the interchange value: a waist of 553 is written as 55.3 and an
// upper arm of 280 as 28. On the way back, ArmLength 61.5 sets both arms to 615 and HipWidth 95
// sets width 6 to 950.
TEST_F(AvatarSizeFile, InterchangeElementCarriesTheSizesInCentimetres)
{
    root.body.widths[5] = 553.0f; // waist
    root.body.lengths[Body::kLeftUpperArmLength] = 280.0f;
    QString text;
    QXmlStreamWriter writer(&text);
    root.WriteAvatarElement(writer, QStringLiteral("custom"));
    QXmlStreamReader reader(text);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("Avatar"));
    const QXmlStreamAttributes attributes = reader.attributes();
    ASSERT_EQ(attributes.size(), 27);
    EXPECT_EQ(attributes[0].name(), QStringLiteral("AvatarName"));
    EXPECT_EQ(attributes[0].value(), QStringLiteral("custom"));
    EXPECT_EQ(attributes[1].value(), QString());
    EXPECT_EQ(attributes[2].name(), QStringLiteral("HeightToNeck"));
    EXPECT_EQ(attributes.value(QStringLiteral("WaistWidth")), QStringLiteral("55.3"));
    EXPECT_EQ(attributes.value(QStringLiteral("UpperArmLength")), QStringLiteral("28"));
    EXPECT_EQ(attributes[26].name(), QStringLiteral("FootWidth"));

    // The head width is not among the applied attributes, so it must keep its value.
    const float head = root.body.widths[0];
    root.ApplyAvatarElement({{QStringLiteral("ArmLength"), 61.5f}, {QStringLiteral("HipWidth"), 95.0f}});
    EXPECT_FLOAT_EQ(root.body.lengths[Body::kLeftArmLength], 615.0f);
    EXPECT_FLOAT_EQ(root.body.lengths[Body::kRightArmLength], 615.0f);
    EXPECT_FLOAT_EQ(root.body.widths[6], 950.0f);
    EXPECT_FLOAT_EQ(root.body.widths[0], head);
}
