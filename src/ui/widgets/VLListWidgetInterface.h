#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QImage;
class QPixmap;

namespace Velira {
class Element;
}

// The model side of the list widget: the list owns no data, it asks its interface how many entries
// there are, which of them get rows and how each row looks, and hands every user action to it. An
// entry is a model position 0 .. GetEntryCount() - 1 (-1 for a row without an item); a row is the
// position of an item in the list, and only visible entries get rows. Every operation has a
// do-nothing body, so a bare list shows nothing and ignores every action. Element pointers and
// pictures handed out are borrowed: the model keeps owning them.
class VLListWidgetInterface
{
public:
    virtual ~VLListWidgetInterface() = default;
    // The elements selected now (null for a recorded selection whose element is gone).
    virtual std::vector<Velira::Element*> GetSelectedElements() { return {}; }
    // The program's current element changed: refresh the usage marks and answer the selected
    // elements this list contributes.
    virtual std::vector<Velira::Element*> CollectSelection(Velira::Element* /*current*/) { return {}; }
    // Appends the still-selected elements of the last click selection to out; answers a copy of out.
    virtual std::vector<Velira::Element*> AppendSelectedElements(Velira::Element* /*current*/,
                                                                 std::vector<Velira::Element*>& out)
    {
        return out;
    }
    // Recomputes the usage marks, then rebuilds every row.
    virtual void RebuildWithUsage() {}
    // Recomputes the usage marks, then refreshes the existing rows.
    virtual void RefreshWithUsage() {}
    virtual void RefreshImages() {}
    virtual void RefreshNames() {}
    // Adds a new element without an undo step (the model is being filled anew).
    virtual void AddDefaultElement() {}
    // Files dropped on the list outside the rows.
    virtual void DropFiles(QStringList /*paths*/) {}
    // A file dropped on a row (a row, not an entry).
    virtual void DropFileOnRow(QString /*path*/, int /*row*/) {}
    // The ADD button: a new element as one undo step.
    virtual void AddNewElement() {}
    // The COPY button: copies of the entries as one undo step.
    virtual void CopyEntries(std::vector<int> /*entries*/) {}
    // Makes the entry the fixed (current) one.
    virtual void FixEntry(int /*entry*/) {}
    virtual void DeleteEntry(int /*entry*/) {}
    // Deletes several entries as one undo step.
    virtual void DeleteEntries(std::vector<int> /*entries*/) {}
    // Gives the entry its default content again.
    virtual void ResetEntry(int /*entry*/) {}
    // Selects or deselects one entry without an undo step.
    virtual void SetEntrySelected(int /*entry*/, bool /*on*/) {}
    // Applies a selection made in the list as one undo step.
    virtual void ChangeSelection(std::vector<int> /*before*/, std::vector<int> /*after*/, bool /*select*/) {}
    // The row's assign button: assigns the entry to what is selected elsewhere.
    virtual void AssignEntry(int /*entry*/) {}
    // Entries, hidden ones included.
    virtual int GetEntryCount() { return 0; }
    virtual bool IsEntryVisible(int /*entry*/) { return false; }
    virtual bool IsEntrySelected(int /*entry*/) { return false; }
    virtual bool IsEntryFixed(int /*entry*/) { return false; }
    // Drawn in the group highlight colour.
    virtual bool IsEntryInUse(int /*entry*/) { return false; }
    // Enables the ASSIGN header button and the rows' assign buttons.
    virtual bool CanAssign() { return false; }
    virtual QString GetEntryName(int /*entry*/) { return QStringLiteral("VL_ITEM_WIDGET"); }
    // The row's picture, shown unscaled; null leaves the picture as it is.
    virtual QPixmap* GetEntryPixmap(int /*entry*/) { return nullptr; }
    // Preferred to GetEntryPixmap when not null.
    virtual QImage* GetEntryImage(int /*entry*/) { return nullptr; }
    virtual bool IsEntryDeletable(int /*entry*/) { return false; }
    // The end of every rebuild of the rows.
    virtual void OnItemsUpdated() {}
    // The ASSIGN header button.
    virtual void AssignToNewElement() {}
};
