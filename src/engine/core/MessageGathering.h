#pragma once

#include "engine/core/MessageBoxService.h"

#include <QtCore/QStringList>

namespace Velira {

// The boxes that readers show while one file is opened, gathered so that the user meets one box
// per open: while an object of this class lives, information and warning boxes (and the coded
// problem boxes of the readers' failures) are kept instead of shown. Questions, boxes with "Do not
// show again" and the fatal-error box go to the screen at once, since their answer is needed now.
// An open reads its file twice, beside the work to see whether it opens and then into the work:
// shown as they came, each reader's boxes would come twice, some before the open's own questions.
// Gatherings nest: an inner one hands what it shows to the outer one.
//
//     MessageGathering gathered;
//     const bool read = ReadTheFile(path); // its boxes are kept
//     gathered.ShowAsOne();                // one box, each text once
class MessageGathering final : public MessageBoxService
{
public:
    // What a question meets: the user, or, while a file is only read to see whether it opens, its
    // yes (the question is asked again when the file is read into the work).
    enum class Questions
    {
        Asked,
        AnsweredYes,
    };
    explicit MessageGathering(Questions questions = Questions::Asked);
    // Anything still kept is shown as one box.
    ~MessageGathering() override;
    MessageGathering(const MessageGathering&) = delete;
    MessageGathering& operator=(const MessageGathering&) = delete;

    int Run(const MessageBoxRequest& request) override;
    void RequestProgramEnd() override;

    // The texts kept so far, each once, in the order they came.
    const QStringList& Texts() const { return texts; }
    bool IsEmpty() const { return texts.isEmpty(); }
    // The kept texts as one, a line each.
    QString Joined() const { return texts.join(QLatin1Char('\n')); }
    // Shows the kept texts as one box through the service that was in place before, and forgets them.
    void ShowAsOne();
    // The user's file refused: first, then what the readers said of the file (the kept texts), in
    // one information box, as a refusal of a file is told; the kept texts are forgotten.
    void ShowAsRefusal(const QString& first);
    // Forgets the kept texts without showing them.
    void Drop();

private:
    friend class MessagesShownAtOnce;
    int PassOn(const MessageBoxRequest& request);

    MessageBoxService* previous = nullptr;
    Questions questions = Questions::Asked;
    QStringList texts;
    // The strongest kind of box kept: a warning stays a warning when shown with the others.
    int boxType = MessageBoxType::Information;
    MessageBoxRequest coded;
};

// While an object of this class lives, boxes go to the screen at once, past every gathering in
// place: a dialog that asks something during an open answers the choices made in it while it is
// still open, not after the open.
class MessagesShownAtOnce
{
public:
    MessagesShownAtOnce();
    ~MessagesShownAtOnce();
    MessagesShownAtOnce(const MessagesShownAtOnce&) = delete;
    MessagesShownAtOnce& operator=(const MessagesShownAtOnce&) = delete;

private:
    MessageBoxService* installed = nullptr;
};

// A failure with a file as every reader and writer words it: the first line, then on a line of its
// own the cause (what is wrong with the file, what failed; left out when empty).
QString WithCause(const QString& first, const QString& cause);

} // namespace Velira
