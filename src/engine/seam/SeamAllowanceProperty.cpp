/*
 * Holds one seam-allowance preset with the puckering object it owns, and fills it from a preset
 * file. The constructor sets the plain values and then adds a puckering with preset 1; Clear takes
 * it away again. LoadFromFile parses into a temporary property through Read, and a complete record
 * alone reaches this object, through TakeRecord. Read parses a puckering only when the property
 * has one, so the temporary must match this object in that.
 */
#include "engine/seam/SeamAllowanceProperty.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace Velira {

SeamAllowanceProperty::SeamAllowanceProperty()
{
    InitializeDefaults();
    // Created after InitializeDefaults, which sets the pointer to null.
    auto* puckering = new PuckeringProperty;
    puckering->type = ElementType::SeamAllowancePuckering;
    puckering->SetPreset(1);
    m_Puckering = puckering;
}

SeamAllowanceProperty::~SeamAllowanceProperty()
{
    Clear();
}

void SeamAllowanceProperty::InitializeDefaults()
{
    type = ElementType::SeamAllowanceProperty;
    m_Name = QStringLiteral("None");
    m_Face = 1;
    m_ExtraText.clear();
    m_ExtraValues = {0, 3, 0, 0, 0};
    // The pointer is dropped, not deleted: with a puckering in place, the caller must delete it
    // first, as Clear does.
    m_Puckering = nullptr;
    m_ExtraA = 5.f;
    m_ExtraB = 0.3f;
    m_ExtraFlag = false;
}

void SeamAllowanceProperty::Clear()
{
    delete m_Puckering;
    InitializeDefaults();
    // Emptied last, because InitializeDefaults has just put "None" back.
    m_Name.clear();
}

bool SeamAllowanceProperty::Read(FILE* file, const QString& folder, unsigned int version)
{
    using BinaryRecord::Read;
    if (!ReadString(file, m_Name) || !Read(file, m_Face) || !ReadString(file, m_ExtraText))
        return false;
    for (qint32& value : m_ExtraValues) {
        if (!Read(file, value))
            return false;
    }
    // Earlier records lack these three values; the members then keep what they held before the
    // call.
    if (version >= 233) {
        float flag = 0.f;
        if (!Read(file, m_ExtraA) || !Read(file, m_ExtraB) || !Read(file, flag))
            return false;
        // The flag is stored as a float and is true for exactly 1; a stored 0.5 reads as false.
        m_ExtraFlag = flag == 1.f;
    }
    if (m_Puckering != nullptr) {
        m_Puckering->type = ElementType::SeamAllowancePuckering;
        if (!m_Puckering->Read(file, folder, version))
            return false;
        // The puckering follows the preset's face whatever its own record left there, so this has
        // to come after its Read.
        m_Puckering->m_Face = m_Face;
        vlAssert(m_Puckering->type == ElementType::PuckeringProperty ||
                     m_Puckering->type == ElementType::SeamAllowancePuckering,
                 __FILE__, __LINE__);
    }
    return true;
}

bool SeamAllowanceProperty::LoadFromFile(const QString& path)
{
    return PresetArchive::Load(
        path, FileKindNumber::SAP,
        QCoreApplication::translate("SeamAllowanceProperty", "Failed to read the Seam Allowance preset. Unzip error."),
        {QStringLiteral(".sap.tmp")}, QStringLiteral("The SAP file was made on the higher version of the software"),
        [&](FILE* data, const QString& folder, qint32 version) {
            // Read aside, so that a record cut short leaves the preset as it was. The user's file is
            // refused in words: the library's list goes on without it.
            SeamAllowanceProperty loaded;
            // A new property has a puckering from its constructor; left in place, it would make
            // Read expect data that this object has nowhere to put.
            if (m_Puckering == nullptr) {
                delete loaded.m_Puckering;
                loaded.m_Puckering = nullptr;
            }
            if (!loaded.Read(data, folder, unsigned(version))) {
                ShowMessage(
                    QCoreApplication::translate("SeamAllowanceProperty", "Failed to read the Seam Allowance preset %1.")
                        .arg(QFileInfo(path).fileName()) +
                    QLatin1Char('\n') +
                    QCoreApplication::translate("SeamAllowanceProperty", "Its record is cut short or damaged."));
                return false;
            }
            TakeRecord(loaded);
            // Set after TakeRecord, which brings the name stored in the record; the preset goes by
            // its file's name instead.
            m_Name = GetLastPathSection(RemoveFileSuffix(path));
            return true;
        });
}

void SeamAllowanceProperty::TakeRecord(const SeamAllowanceProperty& source)
{
    m_Name = source.m_Name;
    m_Face = source.m_Face;
    m_ExtraText = source.m_ExtraText;
    m_ExtraValues = source.m_ExtraValues;
    m_ExtraA = source.m_ExtraA;
    m_ExtraB = source.m_ExtraB;
    m_ExtraFlag = source.m_ExtraFlag;
    // Contents are copied and the pointers stay, since each property deletes its own puckering;
    // taking over the source's pointer would leave it dangling once the temporary is destroyed.
    if (m_Puckering != nullptr && source.m_Puckering != nullptr) {
        m_Puckering->type = source.m_Puckering->type;
        m_Puckering->CopyFrom(*source.m_Puckering);
    }
}

} // namespace Velira
