#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdio>

namespace Velira {

// One entry of a garment file's save history: who saved, how many edits had been made, and with which
// garment file version and program version. Each entry is stored as one string: the fields as text
// followed by their check text, scrambled as a whole (StringScrambler.h). That form is what the file
// format needs; it protects nothing, and nothing may rely on it for secrecy or authenticity.
class ClothFileInfo
{
public:
    ClothFileInfo();
    virtual ~ClothFileInfo();
    ClothFileInfo(const ClothFileInfo&) = default;
    ClothFileInfo& operator=(const ClothFileInfo&) = default;

    // Who saved. The garment reader drops entries whose ID is empty; the garment writer compares the
    // last entry's ID with the saving user's.
    QString GetName() const { return ID; }

    // Writes the entry in the current form. Sets ID to "test" and an empty ClientVersion to "0.0.0.0"
    // first. Write errors are left to the caller, who checks the stream.
    void Write(FILE* stream);
    // Reads one entry of a garment file of the given version. True when its check text verifies.
    // Fields are stored as they are parsed, whatever the outcome; the stream is left after the
    // entry's stored text.
    bool Read(FILE* stream, unsigned int fileVersion);

    // The longest word of the old forms (bytes).
    static constexpr int kMaxWordLength = 1023;

    QString ID = QStringLiteral("test");
    qint32 ModifCount = 0;
    // The first two numbers of the oldest form (garment versions up to 54); never written.
    qint32 LegacyValue1 = 0;
    qint32 LegacyValue2 = 0;
    qint32 FileVersion = 0;
    // Major, minor, patch and build of the program that saved, dot-separated.
    QString ClientVersion = QStringLiteral("0.0.0.0");

private:
    bool ReadLegacyForm(const QString& decoded);
    bool ReadIdForm(const QString& decoded);
    bool ReadClientNumberForm(const QString& decoded);
    bool ReadCurrentForm(const QString& decoded);
};

} // namespace Velira
