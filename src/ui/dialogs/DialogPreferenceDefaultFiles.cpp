// The Default Files page of the preferences dialog: the default project file, the preset folders
// and the autosave, temporary and custom palette folders of the "Path" store, each chosen, typed or
// put back to its built-in place. The project file and the preset and autosave folders are read at
// the next start, which the page says when a choice changes them.
#include "ui/dialogs/DialogPreference.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FolderAccess.h"
#include "engine/core/util/ProgramFolders.h"
#include "ui/dialogs/PreferenceHost.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace Velira {

namespace detail_preference_files {

QSettings FilesStore()
{
    // Each call opens a new object, but within one process Qt lets all of them see the same data
    // at once. A value written through one temporary object can therefore be read through the
    // next.
    return QSettings(GetVersionInfo().GetProductFullName(), QString::fromLatin1(kPathSettingsStore));
}

QString FilesText(const char* text)
{
    // The context must be the one named in the QT_TRANSLATE_NOOP marks of this page, or the lookup
    // finds no translation and returns the text as it came.
    return QCoreApplication::translate("DialogPreference", text);
}

constexpr int kProjectRow = 0;
constexpr int kTemporaryRow = 6;
// Rows 0 to 5 are read at the next start; the temporary and palette folders whenever they are used.
constexpr int kLastRowWithNotice = 5;

// Ties one row of the page to its key in the store, the kind of path its chooser starts from and
// the chooser's caption, which stays untranslated until FilesText is called.
struct FileRow
{
    const char* key;
    PathKind kind;
    const char* chooserCaption;
};

// The position in this table is the row number. DefaultFileEdits, the cases of DefaultFileBuiltIn,
// both button lists in CreateDefaultFileGroups and the row constants above follow the same order,
// so adding or moving a row means changing all of them.
const FileRow kFileRows[] = {
    {"projectFilePath", PathKindId::Project, QT_TRANSLATE_NOOP("DialogPreference", "Project File")},
    {"pspFilePath", PathKindId::PhysicalProperty, QT_TRANSLATE_NOOP("DialogPreference", "PSP Folder")},
    {"mstpFilePath", PathKindId::MultiStitch, QT_TRANSLATE_NOOP("DialogPreference", "MSTP Folder")},
    {"sapFilePath", PathKindId::SeamAllowancePuckering, QT_TRANSLATE_NOOP("DialogPreference", "SAP Folder")},
    {"smpFilePath", PathKindId::SimulationProperty, QT_TRANSLATE_NOOP("DialogPreference", "SMP Folder")},
    {"autosaveFilePath", PathKindId::Autosave, QT_TRANSLATE_NOOP("DialogPreference", "AutoSave Folder")},
    {"temporaryFolderPath", PathKindId::TemporaryFiles, QT_TRANSLATE_NOOP("DialogPreference", "Temp Folder")},
    {"CustomPaletteFolderPath", PathKindId::CustomPalette,
     QT_TRANSLATE_NOOP("DialogPreference", "Custom Palette Folder")},
};
// Loops over the rows index DefaultFileEdits up to this count, so that list must have as many
// entries as the table.
constexpr int kRowCount = int(std::size(kFileRows));

void FilesRestartNotice()
{
    ShowMessage(FilesText(
        QT_TRANSLATE_NOOP("DialogPreference", "The program must be restarted for the changes to take effect.")));
}

// The program makes its own private temporary folder for every run; storing that folder's name
// would name a folder that is gone at the next start. The store keeps an empty value for "the
// program's own", and the page shows the folder of this run for it.
QString StoredPathForm(int row, const QString& shown)
{
    // The comparison is by exact text. This run's own folder is stored as an empty value, while
    // another temporary folder is stored as shown.
    if (row == kTemporaryRow && shown == GetDefaultTemporaryFolderPath())
        return QString();
    return shown;
}

QString ShownPathForm(int row, const QString& stored)
{
    // The reverse of StoredPathForm: an empty value for row 6 becomes this run's folder, and an
    // empty value in another row stays empty.
    if (row == kTemporaryRow && stored.isEmpty())
        return GetDefaultTemporaryFolderPath();
    return stored;
}

} // namespace detail_preference_files

using namespace detail_preference_files;

QString DialogPreference::GetDefaultAutosaveFolderPath()
{
    return GetAssetFolderPath() + QStringLiteral("Autosave/");
}

QList<QLineEdit*> DialogPreference::DefaultFileEdits() const
{
    return {ProjectFilePath, PhysicalPropertyPath, MSTPPath,       SAPPath,
            SMPPath,         AutoSavePath,         TempFolderPath, CustomPalettePath};
}

QString DialogPreference::DefaultFileBuiltIn(int row)
{
    // The parts are joined without a separator, so the folder functions have to return paths that
    // end in a slash. An unknown row gives an empty string.
    const QString program = GetProgramFolderPath();
    switch (row) {
    case 0:
        return GetAssetFolderPath() + QStringLiteral("Project/Default_VD5.ZPrj");
    case 1:
        return program + QStringLiteral("Preset/Physical_Property/");
    case 2:
        return program + QStringLiteral("Preset/Sewing/Multi_Stitch/");
    case 3:
        return program + QStringLiteral("Preset/Sewing/Seam_Allowance_Puckering/");
    case 4:
        return program + QStringLiteral("Preset/Simulation_Property/");
    case 5:
        return GetDefaultAutosaveFolderPath();
    case 6:
        return GetDefaultTemporaryFolderPath();
    case 7:
        return GetAssetFolderPath() + QStringLiteral("Palette/");
    default:
        return QString();
    }
}

void DialogPreference::LoadDefaultFilesPage()
{
    const QSettings store = FilesStore();
    const QList<QLineEdit*> edits = DefaultFileEdits();
    for (int row = 0; row < kRowCount; ++row) {
        // A missing key shows empty, but for the temporary folder, which is then the program's own.
        edits[row]->setText(ShownPathForm(row, store.value(QLatin1String(kFileRows[row].key)).toString()));
    }
}

void DialogPreference::CreateDefaultFileGroups()
{
    // The ids equal the row numbers, so idClicked hands OnOpenDefaultFiles and OnResetDefaultFiles
    // the row itself.
    openGroup = new QButtonGroup(this);
    resetGroup = new QButtonGroup(this);
    int id = 0;
    for (QPushButton* button : {ProjectFileOpen, PhysicalPropertyOpen, MSTPOpen, SAPOpen, SMPOpen, AutoSaveOpen,
                                TempFolderOpen, CustomPaletteOpen})
        openGroup->addButton(button, id++);
    // The count starts again so that both buttons of a row carry the same id.
    id = 0;
    for (QPushButton* button : {ProjectFileReset, PhysicalPropertyReset, MSTPReset, SAPReset, SMPReset, AutoSaveReset,
                                TempFolderReset, CustomPaletteReset})
        resetGroup->addButton(button, id++);
}

void DialogPreference::ConnectDefaultFileEdits()
{
    // A second connection would run the slot twice for each edit, so ResetDefaultFilesPage
    // disconnects the fields before it calls this again.
    for (QLineEdit* edit : DefaultFileEdits())
        connect(edit, &QLineEdit::editingFinished, this, &DialogPreference::OnSetDefaultFiles);
}

void DialogPreference::OnOpenDefaultFiles(int row)
{
    if (row < 0 || row >= kRowCount)
        return;
    const FileRow& file = kFileRows[row];
    const QString start = GetDefaultFolderPath(file.kind);
    QString chosen;
    if (row == kProjectRow)
        chosen = QFileDialog::getOpenFileName(this, FilesText(file.chooserCaption), start,
                                              QStringLiteral("Project File (*.ZPrj)"));
    else
        chosen =
            QFileDialog::getExistingDirectory(this, FilesText(file.chooserCaption), start, QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string; the field and the store stay as they are.
    if (chosen.isEmpty())
        return;
    QLineEdit* edit = DefaultFileEdits()[row];
    const QString key = QLatin1String(file.key);

    if (row == kTemporaryRow) {
        // The temporary files get a subfolder of their own: choosing D:/Work gives D:/Work/temp/.
        const QString folder = chosen + QStringLiteral("/temp/");
        QString error;
        // A folder made for the probe stays, whatever the probe finds.
        if (!QDir().mkpath(folder) || !CheckFolderReadWrite(folder, error)) {
            ShowMessageBox(
                FilesText(QT_TRANSLATE_NOOP(
                    "DialogPreference", "Permission access denied to the selected folder. Please select another folder "
                                        "to save the temporary files.  A temporary folder is required for the program "
                                        "to run properly.")),
                MessageBoxType::Information);
            // Neither the field nor the store has been touched yet, so the earlier folder stays in
            // force.
            return;
        }
        edit->setText(folder);
        if (FilesStore().value(key).toString() != folder)
            FilesStore().setValue(key, folder);
        return;
    }

    edit->setText(chosen);
    // Choosing the stored path again updates the field but brings no write and no restart notice.
    if (FilesStore().value(key).toString() == chosen)
        return;
    FilesStore().setValue(key, chosen);
    if (row <= kLastRowWithNotice)
        FilesRestartNotice();
}

void DialogPreference::OnResetDefaultFiles(int row)
{
    if (row < 0 || row >= kRowCount)
        return;
    const QString builtIn = DefaultFileBuiltIn(row);
    DefaultFileEdits()[row]->setText(builtIn);
    const QString key = QLatin1String(kFileRows[row].key);
    const QString stored = StoredPathForm(row, builtIn);
    QSettings store = FilesStore();
    // The test for the key matters for row 6. Its built-in form is empty, and a missing key also
    // reads as empty, so comparing values alone would never create the key.
    if (store.contains(key) && store.value(key).toString() == stored)
        return;
    store.setValue(key, stored);
    if (row <= kLastRowWithNotice)
        FilesRestartNotice();
}

void DialogPreference::OnSetDefaultFiles()
{
    // The slot serves all the path fields and finds its row from the sender. A direct call has no
    // sender and does nothing.
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (edit == nullptr)
        return;
    const QList<QLineEdit*> edits = DefaultFileEdits();
    int row = -1;
    for (int index = 0; index < edits.size() && row < 0; ++index)
        if (edit->objectName().compare(edits[index]->objectName(), Qt::CaseInsensitive) == 0)
            row = index;
    if (row < 0)
        return;
    // An emptied field keeps what is stored; a typed path is taken as it is.
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    const QString key = QLatin1String(kFileRows[row].key);
    // Leaving a field also ends an edit, even when nothing was typed. For row 6 the shown folder
    // of this run turns back into the empty value, so passing through the field does not store
    // that folder's name.
    const QString stored = StoredPathForm(row, text);
    QSettings store = FilesStore();
    if (store.value(key).toString() != stored)
        store.setValue(key, stored);
}

void DialogPreference::ResetDefaultFilesPage()
{
    const QList<QLineEdit*> edits = DefaultFileEdits();
    // The slot is taken off while the fields are refilled, so the loop below is the only writer of
    // the store during the reset.
    for (QLineEdit* edit : edits)
        disconnect(edit, &QLineEdit::editingFinished, this, &DialogPreference::OnSetDefaultFiles);
    {
        QSettings store = FilesStore();
        for (int row = 0; row < kRowCount; ++row) {
            const QString builtIn = DefaultFileBuiltIn(row);
            edits[row]->setText(builtIn);
            // Written without comparing, so after the reset every row has its key in the store.
            store.setValue(QLatin1String(kFileRows[row].key), StoredPathForm(row, builtIn));
        }
    }
    ConnectDefaultFileEdits();
}

void DialogPreference::OnOpenProjectFile()
{
    // The chooser starts from a different key than the one compared below: CurrentProjectFilePath
    // only gives the starting place, and projectFilePath is the setting.
    QString start = FilesStore().value(QStringLiteral("CurrentProjectFilePath")).toString();
    if (start.isEmpty())
        start = GetAssetFolderPath() + QStringLiteral("Project/");
    const QString chosen =
        QFileDialog::getOpenFileName(this, FilesText(QT_TRANSLATE_NOOP("DialogPreference", "Project File")), start,
                                     QStringLiteral("Project File (*.ZPrj)"));
    if (chosen.isEmpty())
        return;
    ProjectFilePath->setText(chosen);
    // The store is only read here; a changed path goes to the host. Without a host the field shows
    // the choice and nothing else happens.
    if (FilesStore().value(QStringLiteral("projectFilePath")).toString() != chosen)
        if (PreferenceHost* host = Host())
            host->SetProjectFilePath(chosen);
}

void DialogPreference::OnSetProjectFile()
{
    const QString text = ProjectFilePath->text();
    // Unlike OnSetDefaultFiles, this passes an emptied field on as well when the store holds a
    // path.
    if (FilesStore().value(QStringLiteral("projectFilePath")).toString() != text)
        if (PreferenceHost* host = Host())
            host->SetProjectFilePath(text);
}

} // namespace Velira
