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
// another process must not choose what the program runs. What is refused is told in words. The
// program's own batch options are checked the same way before they run.
class HandedOverCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(Velira::HandedOverCommandLine)
public:
    // The sizes of a batch picture, in pixels.
    static constexpr int kLargestPicture = 16384;
    // How far a batch picture's camera moves from its place, in millimetres.
    static constexpr int kFarthestCameraOffset = 100000;
    static constexpr int kMostMorphFrames = 1000000;
    // The most files one command line opens: each open takes its time and may ask its questions,
    // and the window waits for them all.
    static constexpr int kMostOpens = 16;

    // What a later start hands over for its command line (the program path first): the entries,
    // each path it names made absolute against folder, the folder it was started in. The running
    // program has a working folder of its own, in which a relative path names another file.
    static QStringList FromLaterStart(const QStringList& entries, const QString& folder);

    struct Checked
    {
        QStringList accepted; // the entries to carry out; empty when refused
        QString refusal;      // why it is refused, a sentence for the user; empty when accepted
    };
    // A later start's command line.
    static Checked Check(const QStringList& entries);
    static QStringList Accepted(const QStringList& entries) { return Check(entries).accepted; }
    // The batch options of the program's own command line (its first argument "-View_Shadow" or the
    // first launch token), their paths made absolute against folder: each value is checked as a
    // later start's is, while the options the batch does not know (the graphic options among them)
    // are passed over, as the batch passes over them.
    static Checked CheckOwnBatch(const QStringList& entries, const QString& folder);
    // The program's own command line when it is no batch: the files it names to open, as many as a
    // later start may name; an option the program does not know, or a test option whose arguments
    // are not the ones it takes, is refused.
    static Checked CheckOwnStart(const QStringList& entries);
    // The files the command line names to open: the plain files it names, or the values of the
    // batch options that open a file; unknown options are passed over.
    static int OpensOf(const QStringList& entries);
    // Whether the program's own command line is one of batch options.
    static bool IsBatch(const QStringList& entries);

private:
    static Checked CheckEntries(const QStringList& entries, bool ownStart);
};

} // namespace Velira
