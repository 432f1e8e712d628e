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

// What a later start of the program sends the running one: framed command lines, each its entries.
// The reader takes the frames one by one; the check of every command line either takes it as it
// is or says why not, never takes a test option, takes only files that exist by their full paths,
// and takes what it took again.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QByteArray buffer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool any = false;
    for (;;) {
        QStringList entries;
        const LocalPeer::Decoded decoded = LocalPeer::Unframe(buffer, entries);
        if (decoded != LocalPeer::Decoded::Complete)
            return any;
        any = true;
        const HandedOverCommandLine::Checked checked = HandedOverCommandLine::Check(entries);
        if (checked.accepted.isEmpty() == checked.refusal.isEmpty())
            OracleFailed(kTarget, "a handed-over command line was neither taken nor refused in words, or both");
        if (checked.accepted.isEmpty())
            continue;
        const QStringList& taken = checked.accepted;
        if (taken != entries)
            OracleFailed(kTarget, "a handed-over command line was taken changed");
        for (const char* refused : {"-Test", "-Open_test"})
            if (taken.contains(QLatin1String(refused)))
                OracleFailed(kTarget, "a handed-over command line was taken with a test option");
        if (HandedOverCommandLine::Accepted(taken) != taken)
            OracleFailed(kTarget, "a taken command line is not taken again");
        QByteArray again = LocalPeer::Frame(taken);
        QStringList back;
        if (LocalPeer::Unframe(again, back) != LocalPeer::Decoded::Complete || back != taken || !again.isEmpty())
            OracleFailed(kTarget, "a taken command line does not come back whole from its frame");
        // A command line of files to open takes each by its full path, a file that exists.
        if (taken.size() > 1 && !taken[1].startsWith(QLatin1Char('-')) && !IsLaunchToken(taken[1]))
            for (qsizetype i = 1; i < taken.size(); ++i)
                if (!QFileInfo(taken[i]).isAbsolute() || !QFileInfo(taken[i]).isFile())
                    OracleFailed(kTarget,
                                 "a handed-over command line was taken with a relative path or a missing file");
    }
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // Command lines as a later start hands them over, one with a file that exists wherever the
    // target runs.
    const QString program = QStringLiteral("/opt/velira/velira");
    seeds.push_back(LocalPeer::Frame({program, QStringLiteral("/")}));
    seeds.push_back(LocalPeer::Frame({program, QStringLiteral("/etc/hostname")}) +
                    LocalPeer::Frame({program, QStringLiteral("-Save_Image"), QStringLiteral("/tmp/out.png")}));
    seeds.push_back(
        LocalPeer::Frame({program, QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-p"),
                          QStringLiteral("/etc/hostname"), QStringLiteral("-Set_Camera"), QStringLiteral("-20 15")}));
    // A batch of every kind of value, each in its range, one of them holding carets.
    seeds.push_back(LocalPeer::Frame(
        {program, QStringLiteral("-View_Shadow"), QStringLiteral("true"), QStringLiteral("-s"),
         QStringLiteral("/tmp/out^-s^.pacx"), QStringLiteral("-Save_Image"), QStringLiteral("/tmp/out.png"),
         QStringLiteral("-Save_Image_Size"), QStringLiteral("240 320"), QStringLiteral("-Save_Image_Angle"),
         QStringLiteral("45"), QStringLiteral("-Morph_Frame_Count"), QStringLiteral("12"),
         QStringLiteral("-Load_Avatar_Size"), QStringLiteral("17050720"), QStringLiteral("-e")}));
}

} // namespace
} // namespace HandedCommandLineTarget

const Target kHandedCommandLine = {"handed_command_line", HandedCommandLineTarget::Run,
                                   HandedCommandLineTarget::WriteSeeds};

} // namespace VeliraFuzz
