#include "FuzzTarget.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/LanguageSetting.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/ServiceAddress.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/MeshTypePreference.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/dialogs/PreviewNoticeWindow.h"
#include "ui/librarybrowser/Finder.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <cmath>

using namespace Velira;

namespace VeliraFuzz {

namespace SettingsStoresTarget {
namespace {

constexpr const char* kTarget = "settings_stores";

// The stores the program reads values back from; the first input byte picks one, the rest is its
// file as the settings keep it. The first four are read by the engine; the windows read the others
// as the program starts (the graphic options before the main window, the frame's geometry as it
// shows, the two notices once it shows) or builds them (the pose question, the colour palette, the
// library browser's favourites, the avatar editor).
const char* const kStores[] = {"preference",
                               kPathSettingsStore,
                               kMessageBoxSettingsStore,
                               kWebServiceSettingsStore,
                               "Graphic Option",
                               "Status",
                               "Dialog",
                               "Palette",
                               "Favorites",
                               "AvatarEditor",
                               PreviewNoticeFeedback::kStore,
                               PreviewNoticeWindow::kStore};
constexpr unsigned kStoreCount = sizeof kStores / sizeof kStores[0];

QString StoreFile(const char* store)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(store)).fileName();
}

// Whatever a run before left in the stores goes, also from the settings' own cache of the files
// they read: each run reads its own file only.
void ClearStores()
{
    for (const char* store : kStores) {
        const QString path = StoreFile(store);
        QFile::remove(path);
        QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(store)).sync();
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
}

bool IsKeyBits(std::int32_t bits)
{
    for (const int code : {0, 1, 2, 3, 4}) {
        if (bits == AVPreset::KeyFromCode(code))
            return true;
    }
    return false;
}

bool IsMouseBits(std::int32_t bits)
{
    for (const int code : {0, 1, 2, 3, 4}) {
        if (bits == AVPreset::MouseFromCode(code))
            return true;
    }
    return false;
}

void ReadPreferences()
{
    AVPreset preset;
    preset.ReadFromSettings();
    for (const std::int32_t key :
         {preset.panningKey1, preset.panningKey2, preset.popupMenuKey1, preset.popupMenuKey2, preset.rotationKey1,
          preset.rotationKey2, preset.selectKey1, preset.selectKey2, preset.multiSelectKey1, preset.multiSelectKey2,
          preset.zoomKey1, preset.zoomKey2, preset.axisMovementKey})
        if (!IsKeyBits(key))
            OracleFailed(kTarget, "a view-control key reads as no key the program knows");
    for (const std::int32_t mouse : {preset.panningMouse, preset.panningSubMouse, preset.popupMenuMouse,
                                     preset.rotationMouse, preset.zoomMouse, preset.selectMouse})
        if (!IsMouseBits(mouse))
            OracleFailed(kTarget, "a view-control button reads as no button the program knows");
    // The views multiply the wheel's steps by it and make a whole number of the product.
    if (!std::isfinite(preset.zoomIncrement) || std::fabs(preset.zoomIncrement) > 1000.0f)
        OracleFailed(kTarget, "the zoom step reads as no usable number");
    if (GetExtractionLimit(FreshWorkFolder()) <= 0)
        OracleFailed(kTarget, "the extraction limit reads as nothing at all");
    const int language = ReadLanguageSetting(GetVersionInfo().GetProductFullName());
    if (language < LanguageCode::Korean || language > LanguageCode::Taiwan)
        OracleFailed(kTarget, "the language reads as none the program has");
    ReadMeshTypePreference();
    if (Mesh2D::programMeshType != 0 && Mesh2D::programMeshType != 1)
        OracleFailed(kTarget, "the mesh type reads as neither kind");
}

void ReadFolders()
{
    for (PathKind kind = 0; kind <= PathKindId::CustomPalette; ++kind) {
        GetDefaultFolderPath(kind);
        GetLastFolderPath(kind);
        GetPresetFolderPath(kind);
    }
    GetAssetFolderPath();
}

void ReadRememberedAnswers()
{
    for (const char* key : {"AvatarEditor", "PreviewNotice", "SaveChanges"}) {
        const int answer = ShowMessageBoxOnce(QStringLiteral("Once"), MessageBoxType::YesNoOnce, QLatin1String(key));
        (void)answer;
    }
}

void ReadWebService()
{
    const QString host = GetApiHost();
    if (!host.isEmpty() && !IsPlainServiceHost(host))
        OracleFailed(kTarget, "the web service's host reads as more than a host");
    if (host.isEmpty() != GetErrorLogUrl().isEmpty())
        OracleFailed(kTarget, "an error-log address without a host, or a host without one");
}

// The graphic options the start-up offers, read as it reads them: the sample count is one of the
// dialog's.
void ReadGraphicOptions()
{
    DialogGraphicOption dialog;
    dialog.ReadSettings();
    const int samples = GraphicOptions::Get().samples;
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8 && samples != 16 && samples != 32)
        OracleFailed(kTarget, "the anti-aliasing reads as no sample count the dialog offers");
}

// Whether the rectangle fits on the screens: a window larger than every screen could not be shown.
bool FitsScreens(const QSize& size)
{
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->virtualSize());
    return size.width() >= 0 && size.height() >= 0 && size.width() <= std::max(largest.width(), 1 << 14) &&
           size.height() <= std::max(largest.height(), 1 << 14);
}

// The frame's geometry, restored as the start-up restores it before the main window shows.
void ReadWindowStatus()
{
    TitleFrame frame(nullptr);
    frame.RestoreWindowStatus();
    if (!FitsScreens(frame.size()))
        OracleFailed(kTarget, "the frame's stored geometry opens it larger than any screen");
}

// The pose question's remembered answer: its frame rate is a number the question offers.
void ReadPoseQuestion()
{
    DialogPosFileLoad2 question(nullptr, QStringLiteral("Load Pose Type"));
    const double rate = question.framesPerSecond->value();
    if (!std::isfinite(rate) || rate < question.framesPerSecond->minimum() ||
        rate > question.framesPerSecond->maximum())
        OracleFailed(kTarget, "the pose question's frame rate reads as no number it offers");
}

// The colour palette as an edit opens it: its remembered size fits the screens.
void ReadPalette()
{
    VLColorPalette palette(nullptr, QColor(Qt::white));
    if (!FitsScreens(palette.size()))
        OracleFailed(kTarget, "the palette's stored size opens it larger than any screen");
}

// The library browser's favourites, read as the browser is built.
void ReadFavorites()
{
    const Finder finder(nullptr, nullptr);
}

// The avatar editor as the start-up prepares it, with the style it last showed.
void ReadAvatarEditor()
{
    DialogAvatarEditor editor(nullptr);
    editor.PrepareAtStartup();
    editor.RestoreAvatarStyle();
    if (editor.avatarList->selectedItems().size() > 1)
        OracleFailed(kTarget, "the avatar editor restored more than one avatar");
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return false;
    const QuietMessages quiet(kTarget);
    const unsigned store = data[0] % kStoreCount;
    ClearStores();
    const QString path = StoreFile(kStores[store]);
    if (!WriteBytes(path, data + 1, size - 1))
        return false;
    switch (store) {
    case 0:
        ReadPreferences();
        break;
    case 1:
        ReadFolders();
        break;
    case 2:
        ReadRememberedAnswers();
        break;
    case 3:
        ReadWebService();
        break;
    case 4:
        ReadGraphicOptions();
        break;
    case 5:
        ReadWindowStatus();
        break;
    case 6:
        ReadPoseQuestion();
        break;
    case 7:
        ReadPalette();
        break;
    case 8:
        ReadFavorites();
        break;
    case 9:
        ReadAvatarEditor();
        break;
    case 10:
        (void)PreviewNoticeFeedback::ShowsAtStart();
        break;
    default:
        (void)PreviewNoticeWindow::ShowsAtStart();
        break;
    }
    const QSettings read(GetVersionInfo().GetProductFullName(), QLatin1String(kStores[store]));
    return !read.allKeys().isEmpty();
}

// Each store as the program's own writers leave it.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const auto written = [&seeds](unsigned store, auto write) {
        ClearStores();
        write();
        QFile file(StoreFile(kStores[store]));
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(QByteArray(1, char(store)) + file.readAll());
    };
    written(0, [] {
        AVPreset::WriteMissingDefaults();
        QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        settings.setValue(QStringLiteral("Etc/MaxExtractedBytes"), 1 << 20);
        settings.setValue(QStringLiteral("Etc/Mesh"), QStringLiteral("quad"));
        settings.setValue(QStringLiteral("menu_Setting/menuLanguage/check/actionFrench"), 2);
    });
    written(1, [] { WriteDefaultFolderSettings(); });
    written(2, [] {
        QSettings settings(GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore));
        settings.setValue(QStringLiteral("AvatarEditor"), kMessageBoxDoNotShowAgain);
    });
    written(3, [] {
        QSettings settings(GetVersionInfo().GetProductFullName(), QLatin1String(kWebServiceSettingsStore));
        settings.setValue(QLatin1String(kWebServiceHostKey), QStringLiteral("service.example.org:8443"));
    });
    // The windows' stores as they write them when the user answers or closes them.
    written(4, [] {
        DialogGraphicOption dialog;
        dialog.ReadSettings();
        dialog.WriteSettings();
    });
    written(5, [] {
        TitleFrame frame(nullptr);
        frame.setGeometry(40, 30, 1200, 800);
        frame.show();
        frame.close();
    });
    written(6, [] {
        DialogPosFileLoad2 question(nullptr, QStringLiteral("Load Pose Type"));
        question.framesPerSecond->setValue(24.0);
        question.OnAccepted();
    });
    written(7, [] {
        VLColorPalette palette(nullptr, QColor(Qt::white));
        palette.show();
        palette.hide();
    });
    written(8, [] { const Finder finder(nullptr, nullptr); });
    written(9, [] {
        DialogAvatarEditor editor(nullptr);
        editor.PrepareAtStartup();
        editor.OnRegistryDialogOpenCheckBoxState(0);
    });
    // The notices dismissed with "Don't show again".
    written(10, [] {
        PreviewNoticeFeedback notice(nullptr, QRect(0, 0, 1200, 800));
        notice.GetCheckBox()->setChecked(true);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&notice, &release);
    });
    written(11, [] {
        PreviewNoticeWindow notice;
        notice.ui.checkBox->setChecked(true);
        notice.OnClickedButton(notice.GetCloseButton());
    });
}

} // namespace
} // namespace SettingsStoresTarget

const Target kSettingsStores = {SettingsStoresTarget::kTarget, SettingsStoresTarget::Run,
                                SettingsStoresTarget::WriteSeeds};

} // namespace VeliraFuzz
