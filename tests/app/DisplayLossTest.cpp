// The program on an X server of the test's own, its main window shown, and the server killed under
// it: the program ends with code 1, as when it cannot reach a display at all, and leaves no crash
// report to be offered at the next start. Its exit-time teardown, run against the lost display,
// crashed and wrote one.
#include "engine/core/VersionInfo.h"
#include "support/BuiltPrograms.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace display_loss_test {

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Whether a shown top-level window of the display carries the title.
bool ShowsWindowTitled(const QByteArray& display, const QByteArray& title)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection) != 0)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const ReplyPtr<xcb_get_property_reply_t> name(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (name && QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                               xcb_get_property_value_length(name.get())) == title)
            return true;
    }
    return false;
}

TEST(DisplayLoss, AProgramWhoseDisplayIsKilledEndsWithCodeOneAndNoCrashReport)
{
    // The test's own home and folders (the test sandbox), which the program inherits, with the
    // shipped assets, and a start after the first: no graphic options to choose, no notices over
    // the window.
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    // The program's own settings and cache folders, not the test's (Qt's test mode moves those).
    const QString product = QLatin1String(Velira::ProgramVersion::ProductFullName);
    const auto store = [&product](const char* name) {
        return std::make_unique<QSettings>(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QLatin1Char('/') +
                                               product + QLatin1Char('/') + QLatin1String(name) +
                                               QStringLiteral(".conf"),
                                           QSettings::IniFormat);
    };
    {
        const auto graphic = store("Graphic Option");
        graphic->setValue(QStringLiteral("registryVersion"), 1);
        graphic->setValue(QStringLiteral("turnOffOption"), true);
        store("Beta Preview Notice")->setValue(QStringLiteral("show"), false);
        store("AvatarEditor")->setValue(QStringLiteral("dialogOpenCheckBox"), true);
    }
    ASSERT_FALSE(qgetenv("XDG_CACHE_HOME").isEmpty()) << "the test's own cache folder";
    const QString reportFolder =
        QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME")) + QStringLiteral("/velira/crash-reports");
    QDir(reportFolder).removeRecursively();

    // The server picks a free display itself and writes its number once it accepts connections.
    QProcess server;
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(10000)) << "Xvfb runs";
    const auto stopServer = qScopeGuard([&server] {
        server.kill();
        server.waitForFinished(10000);
    });
    QByteArray number;
    while (!number.endsWith('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    ASSERT_FALSE(number.trimmed().isEmpty()) << "the server names its display";
    const QByteArray display = ':' + number.trimmed();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(VeliraTest::BuiltProgram("velira"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto stopProgram = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });

    QElapsedTimer waited;
    waited.start();
    while (program.state() == QProcess::Running && !ShowsWindowTitled(display, product.toUtf8()) &&
           waited.elapsed() < 60000)
        program.waitForFinished(200);
    ASSERT_EQ(program.state(), QProcess::Running) << "the program runs";
    ASSERT_TRUE(ShowsWindowTitled(display, product.toUtf8())) << "the main window shows";
    // The window's first frames drawn, as a person would have it for a while before the server goes.
    program.waitForFinished(2000);
    ASSERT_EQ(program.state(), QProcess::Running);

    server.kill();
    ASSERT_TRUE(server.waitForFinished(10000));
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program ends without its display";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program ended by a signal";
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList reports = QDir(reportFolder).entryList({QStringLiteral("crash-*.txt")}, QDir::Files);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
}

} // namespace display_loss_test
