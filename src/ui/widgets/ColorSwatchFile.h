#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

// One named colour of a swatch list.
struct ColorSwatchRecord
{
    // Colour-space codes of the constructor.
    enum Code
    {
        Rgb = 0,
        Hsv = 1,
        Cmyk = 2,
        RgbAlias = 7,
        Grey = 8
    };

    ColorSwatchRecord() = default;
    // Sets the colour by the code, always opaque: 0 RGB (a, b, c), 1 HSV (a, b, c), 2 CMYK (a, b, c,
    // d), 7 RGB, 8 grey (a); any other code gives white. Components out of range are clamped.
    ColorSwatchRecord(int code, int a, int b, int c, int d, const QString& name);

    QString name;
    QColor colour;
    bool selected = false;
};

// A swatch list: whoever holds it owns the records; copies share the pointers.
using ColorSwatchList = QList<ColorSwatchRecord*>;

// Deletes every record of the list and empties it.
void DeleteSwatchRecords(ColorSwatchList& list);

// Reads swatch lists from .aco files (the unnamed version-1 block and the named version-2 block)
// and .ase files. A caller takes the records over by copying the list; the reader never deletes
// them.
class VLColorSwatchFileReader
{
public:
    // Files larger than this are not read.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    VLColorSwatchFileReader() = default;
    virtual ~VLColorSwatchFileReader();

    // Reads the file by its suffix ("aco" or "ase", in any case; another suffix reads no colour).
    // loaded is set once the file was opened and read, also when it gave no colour; a file that
    // does not open leaves it clear.
    void ReadFile(const QString& path);
    // Asks for a palette file (starting in the last palette folder), remembers its folder and reads
    // it; the 3D view's timer is stopped meanwhile.
    void OpenWithDialog();
    // Reads the bytes of a file with the given suffix (lower case) into the list.
    void ReadBytes(const QByteArray& bytes, const QString& suffix);

    // The words that refuse the file as a palette to open (its name and the cause), for the user:
    // its reading stopped early, or it was read and holds no colour this program shows; empty for
    // a palette of colours. A palette is taken whole or not at all.
    QString Refusal() const;

    QString GetFilePath() const { return filePath; }
    QString GetFileName() const { return fileName; }

    // A Lab colour was met and skipped.
    bool labFound = false;
    bool loaded = false;
    // Why the reading stopped early (the file ends inside a colour, is too large, or is no swatch
    // file of a form this reader knows); empty when the whole file was read. The colours read
    // before stay in the list.
    QString error;
    QString filePath;
    QString fileName;
    ColorSwatchList swatches;

private:
    void ReadAco(const QByteArray& bytes);
    void ReadAse(const QByteArray& bytes);
};

// Writes a swatch list as an .aco file with both blocks (colours as 8-bit RGB, names in the
// second block). It does all its work when it is made; then result tells what happened: 0 the user
// cancelled the save dialog, 1 the file was written, 2 it was not (missing or read-only folder, a
// file that does not open), and error says why. It tells the user nothing itself: its callers each
// word the failure their way, with error in it. An empty path asks the user for one. At most 65535
// colours are written, the most the file's count can describe.
class VLColorSwatchFileSave
{
public:
    VLColorSwatchFileSave(const ColorSwatchList& list, const QString& path);
    virtual ~VLColorSwatchFileSave();

    // The bytes of the .aco file of the list.
    static QByteArray ToAcoBytes(const ColorSwatchList& list);

    QString path;
    ColorSwatchList swatches;
    int result = 2;
    // With result 2: the file and why it was not written, in words for the user; empty otherwise.
    QString error;

private:
    void Save();
};
