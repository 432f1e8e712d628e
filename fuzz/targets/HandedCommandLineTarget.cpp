#include "FuzzTarget.h"

#include "ui/startup/HandedOverCommandLine.h"
#include "ui/startup/LocalPeer.h"

#include <QtCore/QFileInfo>

using namespace Velira;

namespace VeliraFuzz {

namespace HandedCommandLineTarget {
namespace {

const char* const kTarget = "handed_command_line";

// What a later start of the program sends the running one: framed texts, each the command line to
// carry out. The reader takes the frames one by one; of every text it takes only files that exist,
// and what it takes joins again into a text it takes the same way.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QByteArray buffer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool any = false;
    for (;;) {
        QString text;
        const LocalPeer::Decoded decoded = LocalPeer::Unframe(buffer, text);
        if (decoded != LocalPeer::Decoded::Complete)
            return any;
        any = true;
        // Whatever is taken never saves, takes pictures, quits or starts a program.
        const QStringList taken = HandedOverCommandLine::Accepted(text).split(QLatin1Char('^'));
        for (const char* refused : {"-s", "-e", "-Save_Image", "-Save_Image_Size", "-Save_Image_Angle",
                                    "-Save_Images_In_8Directions", "-Test", "-Open_test"})
            if (taken.contains(QLatin1String(refused)))
                OracleFailed(kTarget, "a handed-over text was taken with an option that saves, quits or starts");
        QString program;
        QStringList files;
        if (!HandedOverCommandLine::FilesToOpen(text, program, files))
            continue;
        for (const QString& file : files) {
            if (file.startsWith(QLatin1Char('-')) || !QFileInfo(file).isFile())
                OracleFailed(kTarget, "a handed-over text was taken with an option or a missing file");
        }
        if (HandedOverCommandLine::Accepted(HandedOverCommandLine::Accepted(text)) !=
            HandedOverCommandLine::Accepted(text))
            OracleFailed(kTarget, "a taken text does not join into one taken the same way");
    }
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Texts as a later start hands them over, one with a file that exists wherever the target runs.
    const QString program = QStringLiteral("/opt/velira/velira");
    seeds.push_back(LocalPeer::Frame(HandedOverCommandLine::Join({program, QStringLiteral("/")})));
    seeds.push_back(LocalPeer::Frame(HandedOverCommandLine::Join({program, QStringLiteral("/etc/hostname")})) +
                    LocalPeer::Frame(HandedOverCommandLine::Join(
                        {program, QStringLiteral("-Save_Image"), QStringLiteral("/tmp/out.png")})));
    seeds.push_back(LocalPeer::Frame(HandedOverCommandLine::Join(
        {program, QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-p"),
         QStringLiteral("/etc/hostname"), QStringLiteral("-Set_Camera"), QStringLiteral("-20 15")})));
}

} // namespace
} // namespace HandedCommandLineTarget

const Target kHandedCommandLine = {"handed_command_line", HandedCommandLineTarget::Run,
                                   HandedCommandLineTarget::WriteSeeds};

} // namespace VeliraFuzz
