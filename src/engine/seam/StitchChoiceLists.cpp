/*
 * Builds the entries of the stitch pages' lists. A page stores the index of the chosen entry, so
 * the order and number of entries are part of the saved data, and an entry put in the middle would
 * shift the meaning of stored selections. Fixed lists are made from literals or loops, preset
 * lists from the library service.
 */
#include "engine/seam/StitchChoiceLists.h"

#include "engine/core/Services.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/seam/IStitchPresetLibrary.h"

#include <QtCore/QCoreApplication>

namespace Velira {

namespace {

QStringList WithNotAvailable(std::initializer_list<const char*> labels)
{
    // The label takes index 0, so the first text passed in gets index 1.
    QStringList list{NotAvailableLabel()};
    for (const char* label : labels)
        list.push_back(QString::fromUtf8(label));
    return list;
}

} // namespace

const QString& NotAvailableLabel()
{
    static const QString label = QStringLiteral("N/A");
    return label;
}

QStringList StitchPresetNames()
{
    QStringList names{QStringLiteral("Custom")};
    // Without a library the list is just "Custom", which stays a valid choice for index 0.
    if (const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>()) {
        for (int i = 0; i < library->GetStitchPresetCount(); ++i)
            names.push_back(RemoveFileSuffix(library->GetStitchPresetFileName(i)));
    }
    return names;
}

QStringList StitchOffsetLabels()
{
    // 1/4" is index 5 here but index 4 among the distances, because this list also has the 0"
    // entry.
    return WithNotAvailable(
        {"0\"", "1/16\"", "1/8\"", "3/16\"", "1/4\"", "5/16\"", "3/8\"", "1/2\"", "5/8\"", "3/4\"", "1\""});
}

QStringList StitchDistanceLabels()
{
    return WithNotAvailable(
        {"1/16\"", "1/8\"", "3/16\"", "1/4\"", "5/16\"", "3/8\"", "1/2\"", "5/8\"", "3/4\"", "1\""});
}

QStringList StitchLineCountLabels()
{
    QStringList list;
    // There is no "nothing selected" entry here: the index is the number of lines.
    for (int lines = 0; lines <= 5; ++lines)
        list.push_back(QString::number(lines));
    return list;
}

QStringList StitchFaceLabels()
{
    return {QCoreApplication::translate("StitchProperty", "Both"),
            QCoreApplication::translate("StitchProperty", "Front"),
            QCoreApplication::translate("StitchProperty", "Back")};
}

QStringList StitchSpiLabels()
{
    QStringList list{NotAvailableLabel()};
    for (int spi = 1; spi <= 20; ++spi)
        list.push_back(QStringLiteral("SPI-%1").arg(spi));
    return list;
}

QStringList StitchPickIntervalLabels()
{
    return WithNotAvailable({"1\"", "1/2\"", "1/4\"", "1/8\"", "1/16\"", "1/32\""});
}

QStringList CottonCountLabels()
{
    QStringList list{NotAvailableLabel()};
    for (int count = 5; count <= 100; ++count)
        list.push_back(QString::number(count));
    return list;
}

QStringList SilkCountLabels()
{
    return WithNotAvailable({"12\"s(Silk)", "20\"s(Zinuido)", "36\"s", "48\"s(Anaido)", "60\"s"});
}

QStringList TexSizeLabels()
{
    QStringList list{NotAvailableLabel()};
    // T-10 gets index 1 and T-199 index 190; the coarser steps go on from there, T-200 at 191 and
    // T-300 at 201.
    for (int tex = 10; tex < 200; ++tex)
        list.push_back(QStringLiteral("T-%1").arg(tex));
    for (int tex = 200; tex <= 300; tex += 10)
        list.push_back(QStringLiteral("T-%1").arg(tex));
    return list;
}

QStringList SilkTexSizeLabels()
{
    return WithNotAvailable({"T-27", "T-45", "T-82", "T-109", "T-136"});
}

QStringList ThreadKindLabels()
{
    return {QCoreApplication::translate("StitchProperty", "Cotton"),
            QCoreApplication::translate("StitchProperty", "Polyester"),
            QCoreApplication::translate("StitchProperty", "Silk")};
}

QStringList ThreadPlyLabels()
{
    QStringList list{NotAvailableLabel()};
    for (int plies = 1; plies <= 6; ++plies)
        list.push_back(QString::number(plies));
    return list;
}

QStringList ThreadCountLabels(int threadKind)
{
    // A kind other than silk, 0 included, gets the cotton counts.
    return threadKind == kSilkThreadKind ? SilkCountLabels() : CottonCountLabels();
}

QStringList ThreadTexLabels(int threadKind)
{
    return threadKind == kSilkThreadKind ? SilkTexSizeLabels() : TexSizeLabels();
}

QStringList MultiStitchPresetNames()
{
    // Nothing is put before the library's names, so entry k is preset k, while StitchPresetNames
    // is shifted by one for "Custom".
    QStringList names;
    if (const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>()) {
        for (int i = 0; i < library->GetMultiStitchPresetCount(); ++i)
            names.push_back(RemoveFileSuffix(library->GetMultiStitchPresetFileName(i)));
    }
    return names;
}

} // namespace Velira
