#pragma once

#include <QtCore/QString>

#include <functional>

namespace Velira {

// The options of one pattern import, carried from the command that asks for it (import and open
// commands, remote commands, the command line, the garment loader) to the pattern editor's import
// routine and on to the format readers.
struct PatternImportOption
{
    // Where the patterns come from.
    enum SourceFormat : int
    {
        NativeGarment = 0, // the pattern block of a garment being loaded
        Dxf = 1,
        Amx = 2,
        PacX = 3,
    };

    // true: the patterns join the current garment; false: they replace its content.
    bool addToScene = false;
    bool readerFlagA = false; // handed to the DXF reader
    bool readerFlagB = false; // handed to the DXF reader (the remote import sets it from its packet)
    bool isAmx = false;       // the source is an AMX file ("Importing AMX" instead of "Importing DXF")
    int sourceFormat = NativeGarment;
    float scale = 1.f; // scale factor for the DXF reader
    // Millimetres per drawing unit of a DXF file that names no unit of its own ($INSUNITS).
    float unitWhenUnnamed = 1.f;
    int readerValue = 0;         // handed to the DXF reader
    float readerParameter = 0.f; // handed to the DXF reader and, after a DXF import, to the pattern list
    QString sourcePath = QStringLiteral("");
    QString secondPath = QStringLiteral(""); // read together with the source by the PacX reader
    // When the patterns replace the garment: run once the file has been read, in place of the plain
    // clearing of the garment (the open command asks whether the work is to be saved and starts its
    // new garment there), so that a file that does not load leaves the work as it was and is refused
    // before anything is asked. False: the user keeps the work, and the import ends with nothing
    // changed and nothing said. Empty: the garment is cleared.
    std::function<bool()> makeWay;
};

} // namespace Velira
