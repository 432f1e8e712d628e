#pragma once

#include <functional>

class VeliraRuzivodi;

namespace Velira {

// The work that an open replaces. The open reads and checks the whole file first and runs the step
// this hands out only then, just before it builds what it read: a file that fails leaves the work
// as it was, and is refused before the user is asked anything about the work. The step of an open
// made to ask first asks then whether the changed work is to be saved ("File not saved"); when the
// user keeps the work it gives false and the reader stops with nothing changed. Otherwise it
// replaces the garment with a new one (a project's open also resets the avatars' state and takes
// the scene props away), once however often it runs. Finish, once the reader returned, makes the
// opened work count as saved and shows it in the size box and the trees.
//
//     WorkReplacement replacement(*this, WorkReplacement::Garment, WorkReplacement::AskFirst);
//     option.makeWay = replacement.Step(); // the readers' "makeWay" steps: PatternImportOption,
//                                          // SceneGraph::LoadGarment, SceneGraph::OpenProject
//     replacement.Finish(reader(option));
class WorkReplacement
{
public:
    enum Scope
    {
        Garment, // the garment with its pieces, seams, fabrics, colorways, styles and sketches
        Scene,   // the garment, the avatars' state and the scene props
    };
    enum Question
    {
        NoQuestion, // the caller has asked what there was to ask
        AskFirst,   // the step asks whether the changed work is to be saved before it goes
    };
    WorkReplacement(VeliraRuzivodi& window, Scope scope, Question question = NoQuestion)
        : window(window), scope(scope), asks(question == AskFirst)
    {}
    WorkReplacement(const WorkReplacement&) = delete;
    WorkReplacement& operator=(const WorkReplacement&) = delete;

    // The step for the reader; it refers to this object, which outlives the read.
    std::function<bool()> Step()
    {
        return [this] { return MakeWay(); };
    }
    // Asks, once, whether the changed work is to be saved, and saves it as the user says; false
    // when the work is to stay (CANCEL, or a save that did not happen). Work without changes is
    // not asked about. For an open with questions of its own between its check and its read (the
    // garment's pose): asked here, the step asks nothing more.
    bool Ask();
    // Whether the step ran: the old work is gone.
    bool Replaced() const { return replaced; }
    // After the read: work that replaced the old from a file that opened is that file's as saved,
    // with no change to save; replaced work of either outcome shows its sizes and its trees.
    void Finish(bool loaded);

private:
    bool MakeWay();

    VeliraRuzivodi& window;
    const Scope scope;
    bool asks = false;
    // The answer of Ask, once asked: whether the work may go.
    bool asked = false;
    bool workMayGo = false;
    bool replaced = false;
};

} // namespace Velira
