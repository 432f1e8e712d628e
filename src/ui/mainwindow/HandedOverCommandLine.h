#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

// The command line a later start of the program hands to the running one: every entry as its own
// text, the program path first, so that a path holds whatever characters its file name holds and no
// part of an entry becomes an option. It comes from another process, so the running program checks
// it before it carries anything out: the files it names to open, or, after "-View_Shadow" or the
// first launch token, the batch options, each value of the kind its option takes (a file that
// exists, a file to save in a folder that exists, two whole numbers, a number in its range, sizes of
// four digits). The test options are not taken: some start a program the command line names, and
// another process must not choose what the program runs. What is refused is told in words.
class HandedOverCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(Velira::HandedOverCommandLine)
public:
    // The sizes of a batch picture, in pixels.
    static constexpr int kLargestPicture = 16384;
    // How far a batch picture's camera moves from its place, in millimetres.
    static constexpr int kFarthestCameraOffset = 100000;
    static constexpr int kMostMorphFrames = 1000000;

    // What a later start hands over for its command line (the program path first): the entries,
    // each path it names made absolute against folder, the folder it was started in. The running
    // program has a working folder of its own, in which a relative path names another file.
    static QStringList FromLaterStart(const QStringList& entries, const QString& folder);

    struct Checked
    {
        QStringList accepted; // the entries to carry out; empty when refused
        QString refusal;      // why it is refused, a sentence for the user; empty when accepted
    };
    static Checked Check(const QStringList& entries);
    static QStringList Accepted(const QStringList& entries) { return Check(entries).accepted; }
};

} // namespace Velira
