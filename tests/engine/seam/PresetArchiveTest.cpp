// The presets' archives as the user's files meet them: one that is no archive at all is refused in
// words, in an information box, with the message's code and without a bug report.
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

using namespace Velira;

// Each kind of preset has its own first line, and the cause after it is the same for all four. The
// box has to hold both, joined by one line break.
TEST(PresetArchive, APresetThatIsNoArchiveIsToldWithItsKindAndCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cause = QStringLiteral("Its archive cannot be read: the file is cut short or damaged. (W14009)");
    const struct
    {
        const char* file;
        std::function<void(const QString&)> load;
        QString said;
    } cases[] = {
        {"NotZip.STP", [](const QString& path) { StitchProperty().LoadFromFile(path); },
         QStringLiteral("Failed to read the stitch preset - unzip error\n") + cause},
        {"NotZip.MSTP", [](const QString& path) { EXPECT_FALSE(MultiStitchProperty().LoadFromFile(path)); },
         QStringLiteral("Failed to read the Multi Stitch preset. Unzip error.\n") + cause},
        {"NotZip.SAP", [](const QString& path) { EXPECT_FALSE(SeamAllowanceProperty().LoadFromFile(path)); },
         QStringLiteral("Failed to read the Seam Allowance preset. Unzip error.\n") + cause},
        {"NotZip.sst",
         [](const QString& path) {
             // Unlike the other three kinds, the style is given a name through Initialize before
             // it loads, so it needs a variable instead of a temporary.
             TopStitchStyleProperty style;
             style.Initialize(QStringLiteral("Kept"));
             EXPECT_FALSE(style.LoadFromFile(path));
         },
         QStringLiteral("Failed to read the Sewing Style preset. Unzip error.\n") + cause},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QLatin1String(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file that exists and is not empty but has no archive structure, so the failure comes
        // from unpacking and not from opening.
        file.write(QByteArray(300, 'x'));
        // QFile buffers what is written; closing puts the bytes on disk before the loader opens
        // the same path.
        file.close();
        // Made anew for each case, so the count of one below belongs to this file alone.
        VeliraTest::RecordingMessageBoxService boxes;
        c.load(path);
        ASSERT_EQ(boxes.shown.size(), 1u);
        // Compared as std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(boxes.shown[0].request.text.toStdString(), c.said.toStdString());
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_FALSE(boxes.shown[0].request.coded) << "no problem report for the user's file";
    }
}
