#pragma once

#include <functional>

class VeliraRuzivodi;

namespace Velira {

// The work that an open replaces. The open reads and checks the whole file first and runs the step
// this hands out only then, just before it builds what it read: a file that fails leaves the work
// as it was. The step replaces the garment with a new one (a project's open also resets the
// avatars' state and takes the scene props away), once however often it runs. Finish, once the
// reader returned, makes the opened work count as saved and shows it in the size box and the trees.
//
//     WorkReplacement replacement(*this, WorkReplacement::Garment);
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
    WorkReplacement(VeliraRuzivodi& window, Scope scope) : window(window), scope(scope) {}
    WorkReplacement(const WorkReplacement&) = delete;
    WorkReplacement& operator=(const WorkReplacement&) = delete;

    // The step for the reader; it refers to this object, which outlives the read.
    std::function<void()> Step()
    {
        return [this] { MakeWay(); };
    }
    // Whether the step ran: the old work is gone.
    bool Replaced() const { return replaced; }
    // After the read: work that replaced the old from a file that opened is that file's as saved,
    // with no change to save; replaced work of either outcome shows its sizes and its trees.
    void Finish(bool loaded);

private:
    void MakeWay();

    VeliraRuzivodi& window;
    const Scope scope;
    bool replaced = false;
};

} // namespace Velira
