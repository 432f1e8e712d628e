#pragma once

#include "ui/widgets/VLListWidget.h"

#include <QtGui/QPixmap>

#include <map>
#include <vector>

namespace Velira {
template <typename T>
class ElementPointerLibrary;
class Editor2D;
class TopStitchStyleProperty;
} // namespace Velira

// The list widget over a library of shared elements: entry i is the element at position i of the
// library, hidden ones included, and only visible elements get rows. Every change made in the list
// (add, copy, load from a file, fix, delete, reset, select) is applied to the library and recorded
// as one undo step of the 2D pattern editor; the records make the main window refresh the list, so
// it follows undo and redo. Deleting never removes an element: it is hidden and keeps its position,
// so that undo can show it again. Without a library every operation does nothing.
//
// Built for the topstitch styles (element type 42), the list the main window shows in its object
// browser.
template <typename T>
class VLElementListWidgetT : public VLListWidget
{
public:
    VLElementListWidgetT(QWidget* widthReference, VeliraRuzivodiInterface* owner);
    ~VLElementListWidgetT() override;

    std::vector<Velira::Element*> GetSelectedElements() override;
    std::vector<Velira::Element*> CollectSelection(Velira::Element* current) override;
    std::vector<Velira::Element*> AppendSelectedElements(Velira::Element* current,
                                                         std::vector<Velira::Element*>& out) override;
    void RebuildWithUsage() override;
    void RefreshWithUsage() override;
    void RefreshImages() override;
    void RefreshNames() override;
    void AddDefaultElement() override;
    void DropFiles(QStringList paths) override;
    void DropFileOnRow(QString path, int row) override;
    void AddNewElement() override;
    void CopyEntries(std::vector<int> entries) override;
    void FixEntry(int entry) override;
    void DeleteEntry(int entry) override;
    void DeleteEntries(std::vector<int> entries) override;
    void ResetEntry(int entry) override;
    void SetEntrySelected(int entry, bool on) override;
    void ChangeSelection(std::vector<int> before, std::vector<int> after, bool select) override;
    void AssignEntry(int entry) override;
    int GetEntryCount() override;
    bool IsEntryVisible(int entry) override;
    bool IsEntrySelected(int entry) override;
    bool IsEntryFixed(int entry) override;
    bool IsEntryInUse(int entry) override;
    bool CanAssign() override;
    QString GetEntryName(int entry) override;
    QPixmap* GetEntryPixmap(int entry) override;
    bool IsEntryDeletable(int entry) override;
    void OnItemsUpdated() override;
    void AssignToNewElement() override;

    // The library shown (not owned); set by the creator right after construction.
    Velira::ElementPointerLibrary<T>* m_Library = nullptr;

private:
    // The element at a valid entry, else none.
    T* ElementAt(int entry) const;
    // The library's elements in their order, owning nothing and linked to nothing.
    Velira::ElementPointerLibrary<T> ListBefore() const;
    // The pattern editor's interaction starts afresh after a change of the topstitch styles.
    void ResetTool() const;

    // The pictures the rows show, made from the elements' previews.
    std::map<const T*, QPixmap> m_Pixmaps;
};

extern template class VLElementListWidgetT<Velira::TopStitchStyleProperty>;

// The main window's topstitch-style list.
using VLTopStitchStyleListWidget = VLElementListWidgetT<Velira::TopStitchStyleProperty>;
