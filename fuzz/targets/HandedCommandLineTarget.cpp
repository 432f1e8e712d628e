#include "FuzzTarget.h"

#include "ui/mainwindow/HandedOverCommandLine.h"
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/startup/LocalPeer.h"

#include <QtCore/QFileInfo>

using namespace Velira;

namespace VeliraFuzz {

namespace HandedCommandLineTarget {
namespace {

const char* const kTarget = "handed_command_line";

// What a later start of the program sends the running one: framed texts, each the command line to
// carry out. The reader takes the frames one by one; the check of every text either takes it as it
// is or says why not, never takes a test option, takes only files that exist by their full paths,
// and takes what it took again.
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
        const HandedOverCommandLine::Checked checked = HandedOverCommandLine::Check(text);
        if (checked.accepted.isEmpty() == checked.refusal.isEmpty())
            OracleFailed(kTarget, "a handed-over text was neither taken nor refused in words, or both");
        if (checked.accepted.isEmpty())
            continue;
        if (checked.accepted != text)
            OracleFailed(kTarget, "a handed-over text was taken changed");
        const QStringList taken = checked.accepted.split(QLatin1Char('^'));
        for (const char* refused : {"-Test", "-Open_test"})
            if (taken.contains(QLatin1String(refused)))
                OracleFailed(kTarget, "a handed-over text was taken with a test option");
        if (HandedOverCommandLine::Accepted(checked.accepted) != checked.accepted)
            OracleFailed(kTarget, "a taken text is not taken again");
        // A text of files to open takes each by its full path, a file that exists.
        if (taken.size() > 2 && !taken[1].startsWith(QLatin1Char('-')) && !IsLaunchToken(taken[1]))
            for (qsizetype i = 1; i + 1 < taken.size(); ++i)
                if (!QFileInfo(taken[i]).isAbsolute() || !QFileInfo(taken[i]).isFile())
                    OracleFailed(kTarget, "a handed-over text was taken with a relative path or a missing file");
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
    // A batch of every kind of value, each in its range.
    seeds.push_back(LocalPeer::Frame(HandedOverCommandLine::Join(
        {program, QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-s"),
         QStringLiteral("/tmp/out.pacx"), QStringLiteral("-Save_Image"), QStringLiteral("/tmp/out.png"),
         QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"), QStringLiteral("-Save_Image_Angle"),
         QStringLiteral("45"), QStringLiteral("-Morph_Frame_Count"), QStringLiteral("12"),
         QStringLiteral("-Load_Avatar_Size"), QStringLiteral("17050720"), QStringLiteral("-e")})));
}

} // namespace
} // namespace HandedCommandLineTarget

const Target kHandedCommandLine = {"handed_command_line", HandedCommandLineTarget::Run,
                                   HandedCommandLineTarget::WriteSeeds};

} // namespace VeliraFuzz
