#include "LibraryTestSupport.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/UnReChangeArrangementList.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/undo/Editor2D.h"

#include <QtCore/QTemporaryDir>

#include <typeinfo>

using namespace Velira;
using namespace VeliraTest;

namespace arrangement_list_records_test {

// What the records show on the property page and how often they rebuild the trees.
class TreeFrame : public MainFrameBase
{
public:
    void ShowPropertyPageFor(Element* element) override { shownPage = element; }
    void RefreshPanTree() override { ++panTreeRefreshes; }
    void RefreshArrangementTree() override { ++arrangementTreeRefreshes; }
    Element* shownPage = reinterpret_cast<Element*>(1);
    int panTreeRefreshes = 0;
    int arrangementTreeRefreshes = 0;
};

struct ArrangementListRecords : LibraryFixture
{
    ~ArrangementListRecords() override
    {
        ClearUndoStack();
        Library::ReleaseArrangements();
        const Library::State fresh;
        for (const auto kind : {Library::CurrentFile::ArrangementVolumes, Library::CurrentFile::ArrangementPoints})
            Library::GetCurrentFile(kind) = fresh.currentFiles[std::size_t(kind)];
    }

    void ClearUndoStack()
    {
        editor.undoStack.clear();
        editor.curStackPos = -1;
    }

    // A volume file of count volumes, written from the library's list and then taken out of it again.
    QString VolumeFile(int count)
    {
        std::vector<Pan*> pans;
        for (int i = 0; i < count; ++i)
            pans.push_back(new Pan);
        Library::SetCurrentPans(pans);
        const QString path = folder.filePath(QStringLiteral("volumes.pan"));
        EXPECT_TRUE(Library::SaveArrangementBoundingVolume(path));
        Library::SetCurrentPans({});
        return path;
    }

    QTemporaryDir folder;
    TreeFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    Editor2D editor;
    ScopedService<IFabricUndoStack> stackSlot{&editor};
};

} // namespace arrangement_list_records_test

using namespace arrangement_list_records_test;

// A volume file loaded over three volumes (one of them hidden): undo gives the three old ones back,
// shown, and the selection from before; redo gives the loaded ones back, shown. The record is an
// avatar record that dumps as one line.
TEST_F(ArrangementListRecords, LoadingVolumesOverOthersUndoesAndRedoes)
{
    const QString path = VolumeFile(2);
    const std::vector<Pan*> old{new Pan, new Pan, new Pan};
    Library::SetCurrentPans(old);
    old[1]->drawEnabled = false;
    old[0]->Select();

    ASSERT_TRUE(Library::LoadArrangementBoundingVolume(path, true));
    const std::vector<Pan*> loaded = Library::CurrentPans();
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    QByteArray out;
    editor.undoStack.back()->Print(out);
    EXPECT_EQ(out, QByteArray("O ") + typeid(UnReChangePan).name() + "\n");
    Library::DeselectAll();
    loaded[0]->Hide();
    loaded[0]->drawEnabled = false;

    editor.Undo();
    EXPECT_EQ(Library::CurrentPans(), old);
    for (const Pan* pan : old)
        EXPECT_TRUE(pan->drawEnabled);
    EXPECT_TRUE(old[0]->IsSelected());
    EXPECT_EQ(frame.shownPage, old[0]);
    EXPECT_EQ(frame.panTreeRefreshes, 1);

    editor.Redo();
    EXPECT_EQ(Library::CurrentPans(), loaded);
    EXPECT_TRUE(loaded[0]->drawEnabled);

    // The record goes with the avatar's records, not with the garment's.
    editor.RemoveGarmentUndoRecords();
    EXPECT_EQ(editor.undoStack.size(), 1u);
    editor.RemoveAvatarUndoRecords();
    EXPECT_TRUE(editor.undoStack.empty());
}

// Deleting a point in the object tree: undo brings it back, shown, with the selection from before the
// deletion; redo removes it again and restores the selection after it (here none).
TEST_F(ArrangementListRecords, DeletingAPointRestoresEachSidesSelection)
{
    auto* kept = new Arrangement;
    auto* deleted = new Arrangement;
    Library::SetCurrentArrangements({kept, deleted});
    deleted->Select();
    SelectionList before;
    Library::CollectSelectedElements(before);
    const std::vector<Arrangement*> listBefore = Library::CurrentArrangements();
    Library::DeselectAll();
    deleted->shown = false;
    // The command holds the point until its record does: taking it out of the list purges.
    ++deleted->referCount;
    Library::RemoveArrangements({deleted});
    editor.PushBackUndoStack(std::make_unique<UnReChangeArrangement>(listBefore, before, SelectionList()));
    deleted->MinusRefer();

    editor.Undo();
    EXPECT_EQ(Library::CurrentArrangements(), (std::vector<Arrangement*>{kept, deleted}));
    EXPECT_TRUE(deleted->shown);
    EXPECT_TRUE(deleted->IsSelected());
    EXPECT_EQ(frame.shownPage, deleted);
    editor.Redo();
    EXPECT_EQ(Library::CurrentArrangements(), std::vector<Arrangement*>{kept});
    EXPECT_FALSE(deleted->IsSelected());
    EXPECT_EQ(frame.shownPage, nullptr);
    EXPECT_EQ(frame.arrangementTreeRefreshes, 2);
}

// Whatever state the record goes in, the elements of the live list stay and those of the other list
// are freed, each once (the sanitizer build checks the latter).
TEST_F(ArrangementListRecords, DestroyingALoadInEachStateFreesOnlyWhatIsNotLive)
{
    const QString path = folder.filePath(QStringLiteral("points.arr"));
    Library::SetCurrentArrangements({new Arrangement, new Arrangement});
    ASSERT_TRUE(Library::SaveArrangementPoint(path));
    for (const int steps : {0, 1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "undo and redo steps: " << steps);
        Library::SetCurrentArrangements({new Arrangement});
        const quint32 oldId = Library::CurrentArrangements().front()->id;
        ASSERT_TRUE(Library::LoadArrangementPoint(path, true));
        ASSERT_EQ(Library::CurrentArrangements().size(), 2u);
        std::vector<quint32> loadedIds;
        for (const Arrangement* point : Library::CurrentArrangements())
            loadedIds.push_back(point->id);
        for (int i = 0; i < steps; ++i) {
            if (i % 2 == 0)
                editor.Undo();
            else
                editor.Redo();
        }
        EXPECT_EQ(frame.arrangementTreeRefreshes, steps);
        frame.arrangementTreeRefreshes = 0;

        ClearUndoStack();
        const bool undone = steps % 2 == 1;
        EXPECT_EQ(ElementIdMap::Find(oldId) != nullptr, undone);
        for (const quint32 id : loadedIds)
            EXPECT_EQ(ElementIdMap::Find(id) != nullptr, !undone);
        EXPECT_EQ(Library::CurrentArrangements().size(), undone ? 1u : 2u);
    }
}
