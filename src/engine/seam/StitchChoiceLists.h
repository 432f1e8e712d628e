#pragma once

#include <QtCore/QStringList>

namespace Velira {

// The drop-down lists of the stitch and topstitch-style pages. Each call makes a new list; the page
// keeps the selected index in the stitch property. Where index 0 is NotAvailableLabel() nothing is
// selected.

// The "nothing selected" entry that heads the numeric lists.
const QString& NotAvailableLabel();

// "Custom", then the library's stitch presets by file name without suffix (selection k is preset
// k - 1).
QStringList StitchPresetNames();
// The offsets 0" to 1" in inch fractions (index k is the offset preset k).
QStringList StitchOffsetLabels();
// The distances 1/16" to 1" (index k is the distance preset k).
QStringList StitchDistanceLabels();
// "0" to "5" lines.
QStringList StitchLineCountLabels();
// Both, Front, Back: the face index.
QStringList StitchFaceLabels();
// "SPI-1" to "SPI-20" stitches per inch.
QStringList StitchSpiLabels();
// A pick every 1" down to 1/32" (pick stitches only).
QStringList StitchPickIntervalLabels();
// Cotton counts 5 to 100 (selection k is count k + 4), for every thread kind but silk.
QStringList CottonCountLabels();
// The five silk-thread counts.
QStringList SilkCountLabels();
// Tex sizes T-10 to T-199, then T-200 to T-300 in steps of 10.
QStringList TexSizeLabels();
// The five silk-thread tex sizes.
QStringList SilkTexSizeLabels();
// The thread kinds of the Type row: entry k is thread kind k + 1 (cotton, polyester, silk). Silk
// threads are sized in lists of their own.
constexpr int kSilkThreadKind = 3;
QStringList ThreadKindLabels();
// The plies of a cotton-count thread: entry k is k plies, 1 to 6.
QStringList ThreadPlyLabels();
// The cotton counts and the tex sizes that a thread of the kind is offered in.
QStringList ThreadCountLabels(int threadKind);
QStringList ThreadTexLabels(int threadKind);
// The library's multi-stitch presets by name without suffix, the built-in "None" first.
QStringList MultiStitchPresetNames();

} // namespace Velira
