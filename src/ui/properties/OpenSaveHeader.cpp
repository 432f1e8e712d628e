/*
 * Builds the title row with its Open and Save buttons, and asks the user for the file those
 * buttons act on. The two functions share no state: the row comes back with no click handlers
 * connected, and the dialog function gets the parent, caption and file kind it needs as arguments.
 * The folder of a chosen file goes into a QSettings store, so it outlives the session.
 */
#include "ui/properties/OpenSaveHeader.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileKindSuffixes.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

OpenSaveHeader MakeOpenSaveHeader(QWidget* parent, const QString& title, const char* openName, const char* saveName)
{
    // The struct only points at the widgets. The bar belongs to the parent, and the label and
    // buttons belong to the bar, so Qt deletes them all with the parent.
    OpenSaveHeader header;
    header.bar = new QWidget(parent);
    auto* layout = new QHBoxLayout(header.bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    header.title = new QLabel(title, header.bar);
    header.title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header.title->setFixedHeight(25);
    header.title->setAutoFillBackground(true);
    layout->addWidget(header.title);
    // The expanding spacer takes the spare width, which keeps the buttons at the right edge.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Buttons enter the layout in call order, so Open stands left of Save.
    const auto addButton = [&](const QString& text, const char* name, const char* icon) {
        auto* button = new QPushButton(text, header.bar);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(73, 19);
        button->setAutoFillBackground(true);
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(19, 19));
        layout->addWidget(button);
        return button;
    };
    header.open = addButton(QObject::tr("Open"), openName,
                            ":/VeliraRuzivodi/Resources/Property/property_txtbtn_icon_open_none.png");
    header.save = addButton(QObject::tr("Save"), saveName,
                            ":/VeliraRuzivodi/Resources/Property/property_txtbtn_icon_save_none.png");
    return header;
}

QString AskSettingsFile(QWidget* parent, bool open, const QString& caption, const SettingsFileKind& kind)
{
    using namespace Velira;
    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kPathSettingsStore));
    const QString name = open ? QFileDialog::getOpenFileName(parent, caption, GetDefaultFolderPath(kind.folders),
                                                             QLatin1String(kind.openFilter))
                              : GetSaveFileName(parent, caption, GetLastFolderPath(kind.folders),
                                                QLatin1String(kind.saveFilter), {QLatin1String(kind.suffix)});
    // A cancelled dialog gives an empty name and leaves the remembered folder alone. QFileInfo
    // drops the trailing slash, so it is added back: /a/b/c.x is stored as /a/b/.
    if (!name.isEmpty())
        store.setValue(QLatin1String(kind.folderKey), QFileInfo(name).absolutePath() + QLatin1Char('/'));
    return name;
}
