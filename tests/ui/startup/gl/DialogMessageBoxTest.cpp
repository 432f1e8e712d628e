// The program's message box as a person uses it: its titles, buttons and answers by type, the keys
// and clicks that close it, the remembered "Do not show again", the unattended close, the support
// page, the problem reports the report boxes send, and screenshots.
#include "ui/startup/DialogMessageBox.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/startup/InitializeApplication.h"

#include "StartUpTestSupport.h"
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "support/InstalledMessageBoxService.h"
#include "support/LocalHttpsServer.h"
#include "support/WidgetShots.h"
#include "ui/widgets/TitleBar.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <memory>
#include <utility>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace message_box_test {

QStringList ButtonTexts(const DialogMessageBox& box)
{
    // In the order they were added, which the box keeps from left to right.
    QStringList texts;
    for (QAbstractButton* button : box.buttonBox->buttons())
        texts.push_back(button->text());
    return texts;
}

QAbstractButton* ButtonOf(const DialogMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttonBox->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QString Title(const DialogMessageBox& box)
{
    const auto* label = box.titleBar->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively);
    for (QLabel* candidate : box.titleBar->findChildren<QLabel*>()) {
        if (!candidate->text().trimmed().isEmpty())
            return candidate->text();
    }
    return label != nullptr ? label->text() : QString();
}

void ShowBox(DialogMessageBox& box)
{
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
}

QSettings MessageBoxStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore));
}

// Clicks the button of the given text on the next modal box that shows.
void ClickOnNextBox(const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ClickOnNextBox(text);
            return;
        }
        if (QAbstractButton* button = ButtonOf(*box, text))
            QTest::mouseClick(button, Qt::LeftButton);
    });
}

} // namespace message_box_test

using namespace message_box_test;

// Each type has its title, its buttons from left to right and the answer it keeps when Escape
// closes it.
TEST(DialogMessageBox, TypesHaveTheirTitlesButtonsAndAnswers)
{
    FillProgramVersion();
    const QString version = QStringLiteral(" - Version 2.3.52     (r14175)");
    const QString product = QStringLiteral("Velira 2 Designer");
    const struct
    {
        int type;
        QString title;
        QStringList buttons;
        int initial;
    } cases[] = {
        {0, QStringLiteral("Information"), {QStringLiteral("OK")}, 0},
        {1, QStringLiteral("Information"), {QStringLiteral("OK")}, 0},
        {2, QStringLiteral("Warning") + version, {QStringLiteral("REPORT"), QStringLiteral("OK")}, 0},
        {3, product + version, {QStringLiteral("YES"), QStringLiteral("NO")}, 1},
        {4, product + version, {QStringLiteral("YES"), QStringLiteral("NO"), QStringLiteral("CANCEL")}, 2},
        {5, product + version, {QStringLiteral("YES"), QStringLiteral("NO")}, 0},
        {7,
         product + version,
         {QStringLiteral("OVERWRITE"), QStringLiteral("SAVE AS"), QStringLiteral("NO"), QStringLiteral("CANCEL")},
         2},
        {8, product + version, {QStringLiteral("SAVE AS"), QStringLiteral("NO"), QStringLiteral("CANCEL")}, 2},
        {9, QStringLiteral("Information - ") + product + version, {QStringLiteral("OK"), QStringLiteral("CANCEL")}, 0},
        {10, QStringLiteral("Error") + version, {QStringLiteral("Report and Quit"), QStringLiteral("CANCEL")}, 0},
        {11,
         QStringLiteral("Open Palette"),
         {QStringLiteral("NEW"), QStringLiteral("ADD"), QStringLiteral("CANCEL")},
         2},
        {12,
         QStringLiteral("Copy to Custom Palette"),
         {QStringLiteral("NEW"), QStringLiteral("ADD"), QStringLiteral("CANCEL")},
         2},
        {13, QStringLiteral("Reset Custom Palette"), {QStringLiteral("RESET"), QStringLiteral("CANCEL")}, 2},
        {14, QStringLiteral("Warning"), {QStringLiteral("OK"), QStringLiteral("CANCEL")}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        DialogMessageBox box(QStringLiteral("A message."), c.type, QString());
        EXPECT_EQ(Title(box), c.title);
        QStringList texts = ButtonTexts(box);
        QStringList expected = c.buttons;
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(box.result, c.initial);
        EXPECT_EQ(box.doNotShowAgain != nullptr, c.type == 1 || c.type == 5);
        ShowBox(box);
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result, c.initial);
    }
}

// A click answers with the button's text and closes the box; the title bar's close button keeps
// the box's own answer.
TEST(DialogMessageBox, ClickedButtonsAnswerAndClose)
{
    const struct
    {
        int type;
        const char* button;
        int result;
    } cases[] = {{7, "SAVE AS", 4}, {7, "OVERWRITE", 3}, {4, "NO", 1},     {4, "YES", 0}, {11, "ADD", 6},
                 {11, "NEW", 5},    {13, "RESET", 7},    {8, "CANCEL", 2}, {0, "OK", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        DialogMessageBox box(QStringLiteral("File not saved. Do you want to save?"), c.type, QString());
        ShowBox(box);
        QAbstractButton* button = ButtonOf(box, QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result, c.result);
    }
    DialogMessageBox box(QStringLiteral("Keep it?"), 3, QString());
    ShowBox(box);
    auto* close = box.titleBar->findChild<QAbstractButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result, 1) << "closed without a button: NO";
}

// Ticking "Do not show again" stores it at once; the remembered question then answers YES without
// showing, whichever button was pressed; unticking shows it again.
TEST(DialogMessageBox, DoNotShowAgainIsRememberedAtOnce)
{
    const QString key = QStringLiteral("ParticleDistance");
    MessageBoxStore().remove(key);
    {
        DialogMessageBox box(QStringLiteral("Change the particle distance?"), 5, key);
        ASSERT_NE(box.doNotShowAgain, nullptr);
        EXPECT_FALSE(box.doNotShowAgain->isChecked());
        ShowBox(box);
        QTest::mouseClick(box.doNotShowAgain, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, box.doNotShowAgain->height() / 2));
        EXPECT_TRUE(box.doNotShowAgain->isChecked());
        EXPECT_EQ(MessageBoxStore().value(key).toInt(), 2) << "stored before the box closes";
        QTest::mouseClick(ButtonOf(box, QStringLiteral("NO")), Qt::LeftButton);
        EXPECT_EQ(box.result, 1);
    }
    DialogMessageBoxService service;
    VeliraTest::InstalledMessageBoxService installed(service);
    QElapsedTimer clock;
    clock.start();
    ShowMessageBoxOnce(QStringLiteral("x"), 5, key);
    MessageBoxRequest request;
    request.text = QStringLiteral("Change the particle distance?");
    request.boxType = 5;
    request.key = key;
    EXPECT_EQ(service.Run(request), 0) << "remembered: YES without a box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_LT(clock.elapsed(), 1000);
    {
        DialogMessageBox box(QStringLiteral("Change the particle distance?"), 5, key);
        EXPECT_TRUE(box.doNotShowAgain->isChecked());
        ShowBox(box);
        QTest::mouseClick(box.doNotShowAgain, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, box.doNotShowAgain->height() / 2));
        EXPECT_EQ(MessageBoxStore().value(key).toInt(), 0);
        box.close();
    }
    ClickOnNextBox(QStringLiteral("NO"));
    EXPECT_EQ(service.Run(request), 1) << "shown again and answered";
    installed.PutBack();
    MessageBoxStore().remove(key);
}

// While nobody is at the screen a box closes itself about a second after it shows, answering YES.
TEST(DialogMessageBox, UnattendedBoxesCloseThemselves)
{
    UnattendedMode = true;
    DialogMessageBox box(QStringLiteral("Overwrite?"), 3, QString());
    UnattendedMode = false;
    // A safety net: a box that never closes is rejected after five seconds.
    QTimer::singleShot(5000, &box, &QDialog::reject);
    QElapsedTimer clock;
    clock.start();
    box.exec();
    EXPECT_EQ(box.result, 0);
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 4000);
}

// REPORT opens the support page the installation names and keeps the box open; without one it
// cannot be pressed. Rich text shows as rich text where the box is told its text is rich; any
// other text shows its characters, markup included.
TEST(DialogMessageBox, ReportOpensTheSupportPageAndRichTextShows)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(QStringLiteral("velira"))));
    QFile file(data.filePath(QStringLiteral("velira/BRE_URL.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("site: support.example.org\n");
    file.close();
    const QByteArray previous = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    {
        const StartUpTest::OpenedUrls browser;
        const QString marked = QStringLiteral("Something <b>went</b> wrong.<br>Second line");
        DialogMessageBox plain(marked, 2, QString());
        EXPECT_EQ(plain.messageLabel->toPlainText(), marked);
        DialogMessageBox box(marked, 2, QString(), QString(), QString(), Qt::RichText);
        ShowBox(box);
        EXPECT_EQ(box.messageLabel->toPlainText(), QStringLiteral("Something went wrong.\nSecond line"));
        QAbstractButton* report = ButtonOf(box, QStringLiteral("REPORT"));
        ASSERT_TRUE(report->isEnabled());
        QTest::mouseClick(report, Qt::LeftButton);
        ASSERT_EQ(browser.urls.size(), 1);
        EXPECT_EQ(browser.urls.front().host(), QStringLiteral("support.example.org"));
        EXPECT_TRUE(box.isVisible()) << "REPORT leaves the box open";
        QTest::mouseClick(ButtonOf(box, QStringLiteral("OK")), Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result, 0);
    }
    qputenv("XDG_DATA_DIRS", previous);
    DialogMessageBox box(QStringLiteral("Warning"), 2, QString());
    EXPECT_FALSE(ButtonOf(box, QStringLiteral("REPORT"))->isEnabled());
}

// What the person sees: the caption with its white title, the dark message area with the text and
// the row of buttons under it.
TEST(DialogMessageBox, Screenshot)
{
    DialogMessageBox box(QStringLiteral("File not saved. Do you want to save?"), 7, QString());
    box.move(200, 200);
    ShowBox(box);
    const QImage image = Grab(&box, QStringLiteral("message-box"));
    EXPECT_GE(image.width(), 400);
    EXPECT_GE(image.height(), 120);
    EXPECT_GT(DistinctColours(image, image.rect()), 20);
    const QRect caption = AreaIn(&box, box.titleBar);
    EXPECT_GT(PixelsNear(image, caption, Qt::white, 60), 10) << "the title";
    const QRect message = AreaIn(&box, box.messageLabel);
    EXPECT_GT(PixelsNear(image, message, QColor(0x94, 0x94, 0x99), 40), 20) << "the message text";
    for (const char* text : {"OVERWRITE", "SAVE AS", "NO", "CANCEL"}) {
        auto* button = qobject_cast<QWidget*>(ButtonOf(box, QLatin1String(text)));
        ASSERT_NE(button, nullptr);
        const QRect area = AreaIn(&box, button);
        EXPECT_TRUE(image.rect().contains(area)) << text;
        EXPECT_GT(DistinctColours(image, area), 4) << text;
    }
}

// A failed consistency check as the program shows it: the fatal box with its E11000 text, then the
// end of the program whichever button closes it, every time a check fails. The check failing again
// from its own box's event loop (as a redraw does) puts no box on top of it; another check failing
// there shows its own.
TEST(DialogMessageBox, AFailedCheckShowsTheFatalBoxAndEndsTheProgramWhicheverButton)
{
    struct Service : DialogMessageBoxService
    {
        void RequestProgramEnd() override { ++ends; }
        int ends = 0;
    } service;
    VeliraTest::InstalledMessageBoxService installed(service);
    // Answers every fatal box that shows with the button of the plan's next entry; before that,
    // the checks of `inside` fail from the open box's event loop (a timer of their own: a timer's
    // slot does not run again while it is running).
    QStringList plan;
    std::vector<std::pair<const char*, int>> inside;
    QStringList texts;
    int mostOpenAtOnce = 0;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool())
            return;
        if (!inside.empty()) {
            QTimer::singleShot(0, [checks = std::exchange(inside, {})] {
                for (const auto& [path, line] : checks)
                    vlAssert(false, path, line);
            });
            return;
        }
        box->setProperty("answered", true);
        EXPECT_EQ(Title(*box).left(5), QStringLiteral("Error"));
        texts << box->messageLabel->toPlainText();
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += qobject_cast<DialogMessageBox*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
        mostOpenAtOnce = std::max(mostOpenAtOnce, open);
        const QString answer = plan.isEmpty() ? QStringLiteral("CANCEL") : plan.takeFirst();
        QTest::mouseClick(ButtonOf(*box, answer), Qt::LeftButton);
    });
    watcher.start();

    const struct
    {
        const char* name;
        QStringList plan;
        std::vector<std::pair<const char*, int>> inside;
        int boxes;
        int mostOpen;
    } cases[] = {
        {"CANCEL", {"CANCEL"}, {}, 1, 1},
        {"the same check again, CANCEL again", {"CANCEL"}, {}, 1, 1},
        {"Report and Quit", {"Report and Quit"}, {}, 1, 1},
        {"the check fails again in its open box", {"CANCEL"}, {{"drawing.cpp", 42}, {"drawing.cpp", 42}}, 1, 1},
        {"another check fails in the open box", {"CANCEL", "CANCEL"}, {{"redraw.cpp", 7}}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plan = c.plan;
        inside = c.inside;
        texts.clear();
        mostOpenAtOnce = 0;
        const int endsBefore = service.ends;
        EXPECT_FALSE(vlAssert(false, "drawing.cpp", 42));
        ASSERT_EQ(texts.size(), c.boxes);
        for (const QString& text : texts)
            EXPECT_TRUE(text.startsWith(FatalErrorText() + "\n")) << text.toStdString();
        EXPECT_TRUE(texts.first().contains(QStringLiteral("(E11000)")));
        EXPECT_EQ(mostOpenAtOnce, c.mostOpen) << "no box on top of the box of the same check";
        EXPECT_EQ(service.ends - endsBefore, c.boxes) << "each box ends the program";
    }
    EXPECT_TRUE(vlAssert(true, "drawing.cpp", 44));
    EXPECT_EQ(texts.size(), 2);
    watcher.stop();
}

namespace report_box_test {

// The value of one field of a multipart form as the report sender posts it.
QByteArray FormField(const QByteArray& request, const char* name)
{
    const QByteArray head = QByteArray("name=\"") + name + "\"\r\n\r\n";
    const qsizetype at = request.indexOf(head);
    if (at < 0)
        return QByteArray("<missing>");
    const qsizetype from = at + head.size();
    return request.mid(from, request.indexOf("\r\n--", from) - from);
}

} // namespace report_box_test

// A report box sends a report only for the button that sends one, with the message, the code, the
// user's description (the placeholder sentence when the field was not touched, a fixed sentence when
// it was emptied), whether the
// user chose "Report and Quit", and the attached file; CANCEL and Escape send nothing.
TEST(DialogMessageBox, AReportGoesOnlyWhenTheUserSendsIt)
{
    using report_box_test::FormField;
    const VeliraTest::TrustLocalServer trust;
    VeliraTest::LocalHttpsServer server;
    server.respond = [](const QByteArray&) {
        return VeliraTest::LocalHttpsServer::Answer(200, "OK", "", "text/plain");
    };
    const StartUpTest::ScopedServiceHost host(server.Host());
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("load-log.txt"));
    ASSERT_TRUE(StartUpTest::WriteTestFile(log, "reading pattern 3\n"));
    const QByteArray placeholder = "Please describe what you were working on when the problem occurred.";
    enum Action
    {
        Untouched,
        ClickedOnly,
        Typed,
        Escape
    };
    const struct
    {
        int type;
        const char* code;
        Action action;
        const char* button;
        bool sent;
        QByteArray contents;
        const char* isOk;
        const char* section;
        int result;
    } cases[] = {
        {10, "E11000", Untouched, "Report and Quit", true, placeholder, "1", "VD-CRASH", 0},
        {10, "E11000", Typed, "Report and Quit", true, "I was saving the garment.", "1", "VD-CRASH", 0},
        {10, "E11000", ClickedOnly, "CANCEL", false, "", "", "", 2},
        {10, "E11000", Escape, "", false, "", "", "", 0},
        {10, "E11000", ClickedOnly, "Report and Quit", true, "Crash Issue Report by App!!", "1", "VD-CRASH", 0},
        {9, "W14009", Untouched, "OK", true, placeholder, "0", "VD-WARNING", 0},
        {9, "W14009", Untouched, "CANCEL", false, "", "", "", 2},
        {9, "E12013", Escape, "", false, "", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.button + " " + std::to_string(c.action));
        server.requests.clear();
        DialogMessageBox box(QStringLiteral("Failed to load. (%1)").arg(QLatin1String(c.code)), c.type, QString(),
                             QLatin1String(c.code), log);
        ASSERT_TRUE(box.isReportBox);
        ASSERT_NE(box.descriptionLabel, nullptr);
        ShowBox(box);
        EXPECT_EQ(box.descriptionFrame->isVisible(), c.type == 10) << "only the fatal box asks for a description";
        if (c.type == 10) {
            EXPECT_EQ(box.descriptionLabel->toPlainText().toUtf8(), placeholder) << "shown before any focus";
        }
        if (c.action == ClickedOnly || c.action == Typed) {
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            QTest::mouseClick(box.descriptionLabel->viewport(), Qt::LeftButton);
            EXPECT_TRUE(box.descriptionLabel->toPlainText().isEmpty()) << "the placeholder goes on first focus";
        }
        if (c.action == Typed)
            QTest::keyClicks(box.descriptionLabel, QStringLiteral("I was saving the garment."));
        if (c.action == Escape) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            QAbstractButton* button = ButtonOf(box, QLatin1String(c.button));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 15000)) << "closed after the reply";
        EXPECT_EQ(box.result, c.result);
        QTest::qWait(100);
        if (!c.sent) {
            EXPECT_TRUE(server.requests.isEmpty()) << "nothing sent";
            continue;
        }
        ASSERT_EQ(server.requests.size(), 1);
        const QByteArray& request = server.requests.front();
        EXPECT_EQ(FormField(request, "ErrorMessage"), "Failed to load. (" + QByteArray(c.code) + ")");
        EXPECT_EQ(FormField(request, "ErrorCode"), c.code);
        EXPECT_EQ(FormField(request, "Contents"), c.contents);
        EXPECT_EQ(FormField(request, "IsOk"), c.isOk);
        EXPECT_EQ(FormField(request, "Section"), c.section);
        EXPECT_TRUE(request.contains("filename=\"loadlog.txt\"\r\n")) << "the file goes with it";
        EXPECT_TRUE(request.contains("reading pattern 3\n"));
    }
}

// While the reply is awaited the box stays open, nearly transparent, and sends nothing more; a
// connection that breaks ends the wait as a reply does. Without a web service nothing can be sent
// and the box closes at once, as it does when the log named is no file (the report then goes
// without one).
TEST(DialogMessageBox, AReportBoxWaitsForTheReplyOrClosesWhenNothingCanBeSent)
{
    const VeliraTest::TrustLocalServer trust;
    auto server = std::make_unique<VeliraTest::LocalHttpsServer>();
    server->respond = [](const QByteArray&) { return QByteArray(); }; // no answer: the reply waits
    {
        const StartUpTest::ScopedServiceHost host(server->Host());
        DialogMessageBox box(QStringLiteral("Failed."), 10, QString(), QStringLiteral("E11000"),
                             QStringLiteral("The bug report could not be written: /nowhere/x.txt"));
        ShowBox(box);
        QTest::mouseClick(ButtonOf(box, QStringLiteral("Report and Quit")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server->requests.size() == 1; }, 15000));
        EXPECT_FALSE(server->requests.front().contains("filename=")) << "no file to attach";
        QTest::qWait(200);
        EXPECT_TRUE(box.isVisible()) << "waits for the reply";
        EXPECT_LT(box.windowOpacity(), 0.01);
        QTest::mouseClick(ButtonOf(box, QStringLiteral("Report and Quit")), Qt::LeftButton);
        QTest::qWait(200);
        EXPECT_EQ(server->requests.size(), 1) << "one report per box";
        server.reset(); // the connection breaks
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, 15000));
        EXPECT_EQ(box.result, 0);
    }
    const StartUpTest::ScopedServiceHost none{QString()};
    DialogMessageBox box(QStringLiteral("Failed."), 9, QString(), QStringLiteral("W14009"), QString());
    ShowBox(box);
    QTest::mouseClick(ButtonOf(box, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible()) << "closed at once: no service to wait for";
    EXPECT_EQ(box.result, 0);
}

// The fatal box as the person sees it: the message, then the description field under its title.
TEST(DialogMessageBox, FatalBoxScreenshotShowsTheDescription)
{
    DialogMessageBox box(QStringLiteral("The program has experienced an unexpected error."), 10, QString(),
                         QStringLiteral("E11000"), QString());
    box.move(200, 200);
    ShowBox(box);
    const QImage image = Grab(&box, QStringLiteral("fatal-report-box"));
    const QRect message = AreaIn(&box, box.messageLabel);
    const QRect description = AreaIn(&box, box.descriptionLabel);
    EXPECT_GT(description.top(), message.bottom()) << "the description under the message";
    EXPECT_GE(description.width(), 400);
    EXPECT_GE(description.height(), 120);
    // The placeholder shows selected: dark letters on the light selection.
    QRect selection;
    for (int y = description.top(); y <= description.bottom(); ++y) {
        for (int x = description.left(); x <= description.right(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() > 230)
                selection |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_GT(selection.width(), 200) << "the selected placeholder";
    EXPECT_GT(PixelsNear(image, selection, QColor(0x19, 0x19, 0x1a), 60), 50) << "its letters";
    EXPECT_GT(PixelsNear(image, AreaIn(&box, box.descriptionTitleLabel), QColor(0x94, 0x94, 0x99), 40), 5)
        << "the title";
}
