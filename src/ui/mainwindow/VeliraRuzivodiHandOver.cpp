// The command lines the running program is handed: its own at start-up, and what a later start
// hands over, which waits until no box waits for its answer and is checked first. A file named
// first opens; otherwise the batch options load an avatar, a garment, a morph target and avatar
// sizes and save a garment and pictures, and the automatic-test options, which only the program's
// own command line runs, open files, take pictures and report to the test driver.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/mainwindow/HandedOverCommandLine.h"
#include "ui/mainwindow/LaunchTokens.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

using namespace Velira;

namespace {

constexpr int kAutoAnswerDelayMs = 1000;
// How often a waiting hand-over looks whether the box before it has gone.
constexpr int kHandOverRetryMs = 100;
constexpr int kInstallTestExitDelayMs = 120000;

bool EndsWithNoCase(const QString& text, const char* ending)
{
    return text.right(4).compare(QLatin1String(ending).right(4), Qt::CaseInsensitive) == 0;
}

// While it lives, every message box that becomes active answers itself with 0 a second later.
class MessageBoxAutoAnswer : public QObject
{
public:
    MessageBoxAutoAnswer() { qApp->installEventFilter(this); }
    ~MessageBoxAutoAnswer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->inherits("Velira::DialogMessageBox"))
            if (auto* box = qobject_cast<QDialog*>(watched)) {
                QPointer<QDialog> guarded(box);
                QTimer::singleShot(kAutoAnswerDelayMs, box, [guarded] {
                    if (guarded != nullptr && guarded->isVisible())
                        guarded->done(0);
                });
            }
        return QObject::eventFilter(watched, event);
    }
};

// The values the batch options collect over one command line.
struct BatchValues
{
    QString avatarPath;
    QString clothPath;
    // The PacX file "-o" has already brought in as the garment: the garment reader is not asked to
    // open it again (it would refuse a pattern file, which is no garment file).
    QString importedPatternPath;
    QString textileCoordinationPath;
    QString imagePath;
    QString posePath;
    QString morphPath;
    int imageWidth = 600;
    int imageHeight = 800;
    int cameraOffsetA = 0;
    int cameraOffsetB = 0;
    float imageAngle = 0.f;
    bool eightDirections = false;
    float morphFrameCount = 30.f;
    bool hideAvatar = false;
    QStringList avatarSizes;
    bool heightToNeck = false;
};

// Two integers separated by " "; anything else leaves both as they were.
void ReadIntegerPair(const QString& text, int& first, int& second)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return;
    bool okFirst = false;
    bool okSecond = false;
    const int a = parts[0].toInt(&okFirst);
    const int b = parts[1].toInt(&okSecond);
    if (okFirst && okSecond) {
        first = a;
        second = b;
    }
}

void AppendSizeGroups(const QString& digits, QStringList& groups)
{
    for (qsizetype at = 0; at < digits.size(); at += 4)
        groups.push_back(digits.mid(at, 4));
}

} // namespace

bool VeliraRuzivodi::IsLaunchArgument(const QString& text)
{
    return text == QLatin1String("-View_Shadow") || IsLaunchToken(text);
}

std::vector<float> VeliraRuzivodi::AvatarSizesFromGroups(const QStringList& groups)
{
    std::vector<float> sizes;
    if (groups.size() != 2 && groups.size() != 8 && groups.size() != 25)
        return sizes;
    for (const QString& group : groups) {
        // "1705" is 170.5: the first three characters, a point and the last.
        bool ok = false;
        const float value = (group.left(3) + QLatin1Char('.') + group.mid(3)).toFloat(&ok);
        if (group.size() != 4 || !ok || !std::isfinite(value) || value <= 0.f)
            return {};
        sizes.push_back(value);
    }
    return sizes;
}

void VeliraRuzivodi::AppMessage(const QStringList& entries)
{
    CarryOutCommandLine(entries, false);
}

int VeliraRuzivodi::HandOverWeight(const QStringList& entries)
{
    // A line that opens nothing still takes its turn; one that asks for more than a line may open is
    // refused whole once its turn comes.
    return std::clamp(HandedOverCommandLine::OpensOf(entries), 1, HandedOverCommandLine::kMostOpens + 1);
}

void VeliraRuzivodi::LaterStartMessage(const QStringList& entries)
{
    // Many starts at once (a script gone wrong) must not keep the window busy for ever: what waits
    // is bounded by the files it opens, each of which takes its time and its memory.
    int waiting = 0;
    for (const QStringList& line : std::as_const(handOvers))
        waiting += HandOverWeight(line);
    if (waiting + HandOverWeight(entries) <= kMostWaitingOpens) {
        handOvers.push_back(entries);
    } else {
        ++droppedHandOvers;
        waitingWhenDropped = int(handOvers.size());
    }
    CarryOutHandOvers();
}

bool VeliraRuzivodi::MayCarryOutHandOver() const
{
    // The text arrives within the event loop of whatever runs: a box that waits for its answer (an
    // open's among them), an open by path, a job with its progress. Opened there, a file would
    // land behind the box or be turned away by the open under way.
    return !carryingOutHandOver && QApplication::activeModalWidget() == nullptr && !fileOpenInProgress &&
           VLProgressManager::GetDepth() == 0;
}

void VeliraRuzivodi::CarryOutHandOvers()
{
    for (;;) {
        if (!MayCarryOutHandOver()) {
            if (handOvers.isEmpty() && handOverRefusals.isEmpty() && droppedHandOvers == 0)
                return;
            if (handOverRetry == nullptr) {
                handOverRetry = new QTimer(this);
                handOverRetry->setSingleShot(true);
                handOverRetry->setInterval(kHandOverRetryMs);
                connect(handOverRetry, &QTimer::timeout, this, &VeliraRuzivodi::CarryOutHandOvers);
            }
            handOverRetry->start();
            return;
        }
        if (handOvers.isEmpty())
            break;
        const HandedOverCommandLine::Checked checked = HandedOverCommandLine::Check(handOvers.takeFirst());
        if (!checked.refusal.isEmpty()) {
            handOverRefusals.push_back(checked.refusal);
            continue;
        }
        const QScopedValueRollback<bool> carrying(carryingOutHandOver, true);
        // A later start is a script's as often as a person's: no box a line brings may stand and
        // wait for a click, or every line handed over after it would wait behind it. The question
        // whether unsaved work is to be saved is the exception (see SaveGarmentAs).
        const QScopedValueRollback<bool> forHandOver(unattendedForHandOver, !UnattendedMode);
        const QScopedValueRollback<bool> unattended(UnattendedMode, true);
        CarryOutCommandLine(checked.accepted, true);
    }
    const QScopedValueRollback<bool> unattended(UnattendedMode, true);
    TellRefusedHandOvers();
}

void VeliraRuzivodi::TellRefusedHandOvers()
{
    if (handOverRefusals.isEmpty() && droppedHandOvers == 0)
        return;
    // The same refusal is quoted once; what does not fit in the box is counted.
    QStringList told;
    for (const QString& refusal : std::as_const(handOverRefusals))
        if (!told.contains(refusal) && told.size() < kMostToldRefusals)
            told.push_back(refusal);
    if (const int more = int(handOverRefusals.size() - told.size()); more > 0)
        told.push_back(tr("%n more command line(s) of later starts were refused as well.", nullptr, more));
    if (droppedHandOvers > 0)
        told.push_back(tr("%n command line(s) of later starts were not kept: they came while %1 others waited.",
                          nullptr, droppedHandOvers)
                           .arg(waitingWhenDropped));
    handOverRefusals.clear();
    droppedHandOvers = 0;
    ShowMessage(told.join(QStringLiteral("\n\n")));
}

void VeliraRuzivodi::CarryOutCommandLine(const QStringList& entries, bool laterStart)
{
    if (entries.size() < 2 || entries[1].isEmpty())
        return;
    // The test options are the program's own: some start the program the line names.
    if (!laterStart && (RunToolOption(entries) || RunAutomaticTestOption(entries) || RunOpenTest(entries)))
        return;
    // A later start's line was checked as it came; the program's own batch is checked here, its
    // paths as named from the folder the program was started in.
    if (!laterStart && HandedOverCommandLine::IsBatch(entries)) {
        const HandedOverCommandLine::Checked checked =
            HandedOverCommandLine::CheckOwnBatch(entries, QDir::currentPath());
        if (!checked.refusal.isEmpty()) {
            ShowMessage(checked.refusal);
            return;
        }
        RunBatchOptions(checked.accepted, false);
        return;
    }
    RunBatchOptions(entries, laterStart);
}

bool VeliraRuzivodi::RunToolOption(const QStringList& check)
{
    if (check.size() == 3 && check[1] == QLatin1String("-Open_test") && check[2] == QLatin1String("-toolexit")) {
        automatedTestMode = false;
        if (titleFrame != nullptr)
            titleFrame->close();
        else
            close();
        return true;
    }
    if (check.size() == 4 && check[1] == QLatin1String("-Open_test") && check[2] == QLatin1String("-crashed")) {
        if (titleFrame != nullptr)
            titleFrame->setGeometry(0, 0, 1080, 720);
        automatedTestMode = true;
        // A program that is not there is not started.
        if (QFileInfo(check[3]).isFile())
            QProcess::startDetached(check[3], {QStringLiteral("-restart")});
        return true;
    }
    return false;
}

bool VeliraRuzivodi::RunAutomaticTestOption(const QStringList& check)
{
    if (check.size() <= 4 || check[1] != QLatin1String("-Test"))
        return false;
    const QString& kind = check[2];
    if (kind == QLatin1String("-Install") && check.size() == 6 && check[5] == QLatin1String("-wait")) {
        if (titleFrame != nullptr)
            titleFrame->setGeometry(0, 0, 1920, 900);
        if (noticeWindow != nullptr)
            noticeWindow->hide();
        return true;
    }
    if (kind == QLatin1String("-Install") && check.size() == 5) {
        if (noticeWindow != nullptr)
            noticeWindow->hide();
        const QString folder = TestResultFolder(QStringLiteral("Install-Test"), GetVersionInfo().GetVersionString());
        const bool haveFolder = !folder.isEmpty() && QDir().mkpath(folder);
        // The install test's pictures, named by what they show, as PNG files in the result folder.
        const auto saveShot = [&folder](const QPixmap& shot, const char* name) {
            SaveImageFile(shot.toImage(), QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png")), "PNG");
        };
        if (avatarEditor != nullptr) {
            if (avatarEditor->isHidden()) {
                avatarEditor->show();
                avatarEditor->activateWindow();
                if (QAction* action = HostAction("actionAvatar_Editor"))
                    action->setChecked(true);
            }
            if (haveFolder) {
                if (avatarEditor->avatarStyle != nullptr)
                    saveShot(avatarEditor->avatarStyle->grab(), "AvatarStyleWidget");
                if (avatarEditor->avatarSize != nullptr)
                    saveShot(avatarEditor->avatarSize->grab(), "AvatarSizingWidget");
            }
            avatarEditor->hide();
        }
        if (haveFolder)
            if (QScreen* screen = QGuiApplication::primaryScreen())
                saveShot(screen->grabWindow(0, 0, 0, 1920, 900), "MainWidget");
        QTimer::singleShot(kInstallTestExitDelayMs, this, [this] {
            if (ui.action_AppExit != nullptr)
                ui.action_AppExit->trigger();
        });
        return true;
    }
    if (kind == QLatin1String("-Open") && check.size() == 6 && QFileInfo(check[5]).isFile()) {
        automatedTestMode = true;
        if (titleFrame != nullptr)
            titleFrame->setGeometry(0, 0, 1080, 720);
        QProcess::startDetached(check[5],
                                {GetVersionInfo().GetProductFullName(),
                                 TestResultFolder(QStringLiteral("Open-Test"), GetVersionInfo().GetVersionString()),
                                 QStringLiteral("-started")});
        return true;
    }
    if (kind == QLatin1String("-UI") && check.size() >= 7)
        return RunUiTestOption(check + QStringList{QString()});
    return false;
}

bool VeliraRuzivodi::RunOpenTest(const QStringList& check)
{
    if (check.size() != 5 || check[1] != QLatin1String("-Open_test") ||
        (check[2] != QLatin1String("-log") && check[2] != QLatin1String("-nolog")))
        return false;
    QString path = check[4];
    const QString reportTo = check[3];
    NewGarment();
    if (Library::GetAvatar().GetAvatarNode() != nullptr)
        CloseAllAvatars();
    const int code = FileTypeFromPath(path);
    const bool needsAvatar = code == 2 || code == 3 || code == 6 || code == 8 || (code >= 21 && code <= 26);
    if (needsAvatar) {
        // Without a stored project there is no avatar to open these onto: nothing is reported.
        const QString project = PathStore().value(QStringLiteral("projectFilePath")).toString();
        if (project.isEmpty() || !OpenProjectFile(project))
            return true;
    }
    bool opened = false;
    {
        const MessageBoxAutoAnswer answer;
        QSettings store = PathStore();
        QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
        opened = OpenOrImportFile(code, false, &store, folder, QString(), path, false);
    }
    if (QFileInfo(reportTo).isFile())
        QProcess::startDetached(reportTo, {check[4], opened ? QStringLiteral("O") : QStringLiteral("X")});
    return true;
}

void VeliraRuzivodi::RunBatchOptions(const QStringList& items, bool laterStart)
{
    BatchValues batch;
    View3DBase* view3D = GetView3D();
    PatternEditor* editor = Library::GetPatternEditor();
    // A value is looked ahead for; the last option's is empty.
    const auto value = [&items](qsizetype i) { return i + 1 < items.size() ? items[i + 1] : QString(); };

    for (qsizetype i = 1; i < items.size(); ++i) {
        const QString& item = items[i];
        if (i == 1) {
            const QStringList tokens = GetLaunchTokens();
            const bool launchArgument =
                item == QLatin1String("-View_Shadow") || (!tokens.isEmpty() && item == tokens.first());
            VLProgressManager::EndProgress();
            // A file that exists is the start's business whether it opens or not: one refused has
            // told the user why, and the program goes on with the work it has. An option stays an
            // option where a file of its name lies in the program's working folder.
            if (const QString file = QFileInfo(item).absoluteFilePath(); !launchArgument && IsExistingFile(file)) {
                OpenFileByPath(file);
                // One file opens: the work it opens into is replaced by the next. The others are
                // said not opened, or they would seem opened with it.
                if (const int others = int(items.size() - 2); others > 0)
                    ShowMessage(tr("Only the first file the command line names was opened: %n other file(s) were not.",
                                   nullptr, others));
                return;
            }
            if (laterStart && !launchArgument) {
                // The hand-over let only existing files through: this one went before it could be
                // opened. The program the user works in goes on.
                IsInvalidLoadFile(item);
                return;
            }
            if (!launchArgument) {
                // Neither a file nor a launch argument: the program ends, after saying so for a
                // name that is no option.
                if (!item.startsWith(QLatin1Char('-')))
                    IsInvalidLoadFile(item);
                QCoreApplication::postEvent(this, new QCloseEvent());
                QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
                return;
            }
        }
        const QString next = value(i);
        if (item == QLatin1String("-o")) {
            OnNewGarmentFile();
            if (EndsWithNoCase(next, ".amx")) {
                if (GetView2D() != nullptr) {
                    PatternImportOption option;
                    option.isAmx = true;
                    option.sourceFormat = PatternImportOption::Amx;
                    option.scale = 100.f;
                    option.readerParameter = 5.f;
                    option.sourcePath = next;
                    ImportPatternFile(option);
                }
            } else if (EndsWithNoCase(next, "zpac")) {
                OpenBatchGarment(next);
            } else {
                batch.clothPath = next;
                if (EndsWithNoCase(next, "pacx") && view3D != nullptr) {
                    view3D->LoadPatternFile(next, false, 0, next);
                    batch.importedPatternPath = next;
                    SetTitleText(Library::GetCurrentFile(Library::CurrentFile::Garment).fileName);
                }
                RefreshObjectBrowserForSelection();
            }
        } else if (item == QLatin1String("-r")) {
            if (editor != nullptr) {
                StopView3DTimer();
                // The file is its own source: the patterns it brings remember it for the next refresh.
                if (editor->RefreshPatternsFromFile(next, GetVersionInfo().GetProductFullName(), next)) {
                    Redraw2DView();
                    Redraw3DView();
                    RefreshObjectBrowserForSelection();
                }
                StartView3DTimer();
            }
        } else if (item == QLatin1String("-p")) {
            OpenBatchGarment(next);
        } else if (item == QLatin1String("-s")) {
            if (editor != nullptr && !editor->patterns.empty() && !next.isEmpty()) {
                if (EndsWithNoCase(next, "pacx")) {
                    WritePacxFile(next);
                } else {
                    SaveGarment(next, 29, false);
                }
            }
        } else if (item == QLatin1String("-clear")) {
            OnNewGarmentFile();
            RefreshObjectBrowserForSelection();
        } else if (item == QLatin1String("-e")) {
            RequestQuit();
        } else if (item == QLatin1String("-Load_Avatar")) {
            batch.avatarPath = next;
        } else if (item == QLatin1String("-Load_Cloth")) {
            batch.clothPath = next;
        } else if (item == QLatin1String("-Load_Textile_Coordination")) {
            batch.textileCoordinationPath = next;
        } else if (item == QLatin1String("-Save_Image")) {
            batch.imagePath = next;
        } else if (item == QLatin1String("-Save_Image_Size")) {
            ReadIntegerPair(next, batch.imageWidth, batch.imageHeight);
        } else if (item == QLatin1String("-Set_Camera")) {
            ReadIntegerPair(next, batch.cameraOffsetA, batch.cameraOffsetB);
        } else if (item == QLatin1String("-Save_Image_Angle")) {
            bool ok = false;
            const float angle = next.toFloat(&ok);
            if (ok && std::isfinite(angle))
                batch.imageAngle = angle;
        } else if (item == QLatin1String("-Save_Images_In_8Directions")) {
            batch.eightDirections = true;
        } else if (item == QLatin1String("-Morph_Avatar")) {
            batch.morphPath = next;
        } else if (item == QLatin1String("-Morph_Frame_Count")) {
            bool ok = false;
            const float frames = next.toFloat(&ok);
            if (ok && std::isfinite(frames) && frames >= 1.f)
                batch.morphFrameCount = frames;
        } else if (item == QLatin1String("-Load_Avatar_Size")) {
            AppendSizeGroups(next, batch.avatarSizes);
        } else if (item == QLatin1String("-Load_Avatar_Size_Height_To_Neck")) {
            AppendSizeGroups(next, batch.avatarSizes);
            batch.heightToNeck = true;
        } else if (item == QLatin1String("-Load_Pose")) {
            batch.posePath = next;
        } else if (item == QLatin1String("-Hide_Avatar")) {
            batch.hideAvatar = true;
        }
    }

    // a. The avatar, with the default import options.
    if (!batch.avatarPath.isEmpty() && view3D != nullptr) {
        view3D->ImportAvatar(batch.avatarPath, 1.f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false,
                             QString(), true, true);
        view3D->Redraw(false);
        RefreshObjectBrowserForSelection();
    }
    // b. The garment, unless it is the one open.
    QString clothName;
    if (QFileInfo(batch.clothPath).isFile()) {
        clothName = QFileInfo(batch.clothPath).fileName();
        if (clothName.endsWith(QLatin1String(".zpac")))
            clothName.chop(5);
        else if (clothName.endsWith(QLatin1String(".pac")))
            clothName.chop(4);
    }
    if (!batch.clothPath.isEmpty() && batch.clothPath != batch.importedPatternPath &&
        QFileInfo(batch.clothPath).fileName() != Library::GetCurrentFile(Library::CurrentFile::Garment).fileName)
        OpenBatchGarment(batch.clothPath);
    Redraw2DView();
    // c. The morph target, animated over the frame count.
    bool morphStarted = false;
    if (!batch.morphPath.isEmpty() && view3D != nullptr)
        morphStarted = view3D->LoadMorphTarget(batch.morphPath, 1.f, int(batch.morphFrameCount), false, 0, 1, 2, false,
                                               false, false);
    // d. The avatar's sizes.
    bool sizesStarted = false;
    std::vector<float> sizes = AvatarSizesFromGroups(batch.avatarSizes);
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    if (!sizes.empty() && root != nullptr && !root->bodySpace.empty())
        sizesStarted = StartAvatarSizeMorph(*root, sizes, batch.heightToNeck, batch.morphFrameCount);
    // e. A pose only holds the picture until the time line has run; the file itself is not read.
    bool poseRequested = false;
    if (!batch.posePath.isEmpty()) {
        if (sizesStarted)
            StopTimeLine();
        poseRequested = true;
    }
    // f. The avatar hidden.
    if (batch.hideAvatar) {
        if (QAction* show = HostAction("action_AvatarHide")) {
            show->setChecked(false);
            if (AvatarRoot* current = Avatar::Instance().GetCurrentAvatarRoot()) {
                current->SetShown(show->isChecked());
                current->SetVisible(show->isChecked());
            }
        }
        Redraw3DView();
    }
    // g. The picture: once the animation has run, or at once.
    if (!batch.imagePath.isEmpty() && view3D != nullptr) {
        if (morphStarted || sizesStarted || poseRequested)
            view3D->ScheduleBatchImage(batch.imagePath, batch.imageWidth, batch.imageHeight, batch.imageAngle,
                                       batch.eightDirections, clothName, batch.cameraOffsetA, batch.cameraOffsetB);
        else
            SaveBatchImage(batch.imagePath, QSize(batch.imageWidth, batch.imageHeight),
                           {batch.imageAngle, batch.eightDirections ? 1.f : 0.f, float(batch.cameraOffsetA),
                            float(batch.cameraOffsetB)},
                           clothName);
    }
}

void VeliraRuzivodi::OpenBatchGarment(const QString& path)
{
    View3DBase* view3D = GetView3D();
    if (view3D == nullptr)
        return;
    view3D->LoadGarment(path, Library::GetPatternEditor(), false, &view3D->garmentFileInfos,
                        Library::GetState().garmentId, false, false, false, true);
    RefreshObjectBrowserForSelection();
}

bool VeliraRuzivodi::StartAvatarSizeMorph(AvatarRoot& root, std::vector<float> sizes, bool heightToNeck, float frames)
{
    if (sizes.size() == 2 || sizes.size() == 8) {
        // Centimetres to millimetres; the avatar fits the rest of its sizes to them.
        for (float& size : sizes)
            size *= 10.f;
        if (sizes.size() == 8) {
            std::array<float, 8> values{};
            std::copy(sizes.begin(), sizes.end(), values.begin());
            if (heightToNeck)
                root.ComputeSizeParametersForKeyMeasurementsByNeckHeight(sizes, values);
            else
                root.ComputeSizeParametersForKeyMeasurements(sizes, values);
        } else {
            root.ComputeSizeParameters(sizes);
        }
        if (sizes.size() < 25)
            return false;
    }
    std::vector<float> start;
    root.body.GetSizeParameters(start);
    if (start.empty())
        return false;
    if (sizes.size() + 1 == start.size())
        sizes.push_back(start.back());
    if (sizes.size() != start.size())
        return false;
    if (View3DBase* view3D = GetView3D())
        view3D->SetSimulation(true);
    root.targetSizeParameters = sizes;
    root.sizeMorphProgress = 0.f;
    root.sizeMorphFrames = frames;
    root.sizeMorphActive = true;
    root.currentSizeParameters = start;
    return true;
}
