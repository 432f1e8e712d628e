#pragma once

#include "engine/core/Assert.h"
#include "engine/core/ElementVector.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/seam/MultiStitchProperty.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <new>
#include <vector>

namespace Velira {

// The shared elements of one kind that the user picks from, edits, duplicates and loads from preset
// files. The kind is the topstitch style (or a kind built on it): the library copies, compares and
// resets elements through the style's stitch definition and picture.
//
// A library may be linked to a second one of the same kind (the owning store behind the list the
// user sees); elements added here are added there as well. The fixed mark names the current element.
template <typename T>
class ElementPointerLibrary : public ElementVector<T*>
{
public:
    using Base = ElementVector<T*>;

    // Returned by IndexOf and FindEqual when there is no such element.
    static constexpr unsigned int NotFound = ~0u;

    explicit ElementPointerLibrary(bool owningElements = false) : Base(owningElements) {}
    ElementPointerLibrary(const ElementPointerLibrary&) = default;
    ElementPointerLibrary& operator=(const ElementPointerLibrary&) = default;
    ~ElementPointerLibrary() override = default;

    // Position of the element. Asking for an element that is not here is a failed check; the result
    // is then NotFound, which callers must test before they index with it.
    virtual unsigned int IndexOf(const T* element) const
    {
        for (std::size_t i = 0; i < this->size(); ++i) {
            if ((*this)[i] == element)
                return static_cast<unsigned int>(i);
        }
        vlAssert(false, __FILE__, __LINE__);
        return NotFound;
    }

    // Position of the first element with the same stitches and exactly the same name, or NotFound.
    virtual unsigned int FindEqual(const T* element) const
    {
        if (element == nullptr)
            return NotFound;
        for (std::size_t i = 0; i < this->size(); ++i) {
            const T* entry = (*this)[i];
            if (entry != nullptr && SameStitches(*entry, *element) && entry->name == element->name)
                return static_cast<unsigned int>(i);
        }
        return NotFound;
    }

    // Appends, in library order, every element that is both visible and selected.
    virtual void GetSelectedVisible(std::vector<T*>& out) const { CollectSelectedVisible(*this, out); }

    virtual void SetLinkedLibrary(ElementPointerLibrary* library) { linkedLibrary = library; }

    // Loads each preset file into a new element, in path order. Elements that loaded are appended to
    // out (not to the library: the caller decides); the others are deleted. The element's loader
    // reports its own errors.
    virtual void LoadFiles(QStringList paths, std::vector<T*>& out)
    {
        for (const QString& path : paths) {
            T* element = CreateElement();
            if (element == nullptr)
                continue;
            if (element->LoadFromFile(path))
                out.push_back(element);
            else
                delete element;
        }
    }

    // Usage marks; kinds whose elements are used by other objects recompute them.
    virtual void UpdateUsedFlags() {}
    virtual void UpdateUsed2Flags() {}

    // The same as GetSelectedVisible over the linked library, which must be set.
    void GetLinkedSelectedVisible(std::vector<T*>& out) const
    {
        if (!vlAssert(linkedLibrary != nullptr, __FILE__, __LINE__))
            return;
        CollectSelectedVisible(*linkedLibrary, out);
    }

    // The current element: the first fixed one, or none.
    T* GetFixedElement() const
    {
        for (T* element : *this) {
            if (element != nullptr && element->IsFixed())
                return element;
        }
        return nullptr;
    }

    // Appends a selection entry for every selected element, in library order.
    void GetSelection(std::vector<SelectedElement>& selection) const
    {
        for (T* element : *this) {
            if (element != nullptr && element->IsSelected())
                selection.emplace_back(element);
        }
    }

    void UnfixAll()
    {
        for (T* element : *this) {
            if (element != nullptr)
                element->Unfix();
        }
    }

    // A new element with a fresh name (see MakeUniqueName), in no list yet; none when memory runs
    // out.
    T* CreateElement()
    {
        const QString newName = MakeUniqueName(QString());
        T* element = new (std::nothrow) T;
        if (element == nullptr)
            return nullptr;
        element->Initialize(newName);
        return element;
    }

    // Creates an element, adds it to the linked library, this library and out, and makes it the
    // only selected and the current element.
    void AddNewElement(std::vector<T*>& out)
    {
        T* element = CreateElement();
        if (element == nullptr)
            return;
        if (linkedLibrary != nullptr)
            linkedLibrary->push_back(element);
        this->push_back(element);
        out.push_back(element);
        this->UnselectAll();
        element->Select();
        UnfixAll();
        element->Fix();
    }

    // Duplicates the elements at the given positions, in the given order: each copy gets a fresh
    // copy name, is selected and fixed, and is appended to this library, out and the linked library.
    // A position without an element is a failed check and is skipped.
    void DuplicateElements(std::vector<unsigned int> indices, std::vector<T*>& out)
    {
        this->UnselectAll();
        UnfixAll();
        for (const unsigned int index : indices) {
            T* source = index < this->size() ? (*this)[index] : nullptr;
            if (!vlAssert(source != nullptr, __FILE__, __LINE__))
                continue;
            const QString newName = MakeUniqueName(source->name);
            T* element = CreateElement();
            if (!vlAssert(element != nullptr, __FILE__, __LINE__))
                continue;
            element->Assign(*source);
            element->name = newName;
            element->Select();
            element->Fix();
            this->push_back(element);
            out.push_back(element);
            if (linkedLibrary != nullptr)
                linkedLibrary->push_back(element);
        }
    }

    // For the reset-to-default command and its undo record: copies every element into copies (each
    // copy holding one reference, for the record), resets the stitches of the element at index, and
    // lists the elements themselves in originals.
    void ResetElementAndSnapshot(unsigned int index, std::vector<T*>& copies, std::vector<T*>& originals)
    {
        for (std::size_t i = 0; i < this->size(); ++i) {
            T* element = (*this)[i];
            if (element == nullptr)
                continue;
            T* copy = new T;
            copy->Assign(*element);
            ++copy->referCount;
            copies.push_back(copy);
            if (i == index) {
                element->ReleaseParts();
                element->stitchDefinition = std::make_unique<MultiStitchProperty>();
                element->UpdatePreview();
            }
            originals.push_back(element);
        }
    }

    // Loads preset files and takes those that are new: a loaded element equal to a visible element
    // of the library is deleted; the others are selected, fixed and appended to added, this library
    // and the linked library. added is emptied first, but only when at least one file loaded. The
    // current element gives way only to an element that joins: files that do not load, or that
    // bring only what the library shows, leave it current.
    void ImportFiles(QStringList paths, std::vector<T*>& added)
    {
        std::vector<T*> loaded;
        LoadFiles(std::move(paths), loaded);
        if (loaded.empty())
            return;
        added.clear();
        for (T* element : loaded) {
            const unsigned int equal = FindEqual(element);
            if (equal != NotFound && (*this)[equal]->IsVisible()) {
                delete element;
                continue;
            }
            if (added.empty())
                UnfixAll();
            added.push_back(element);
            element->Select();
            element->Fix();
            this->push_back(element);
            if (linkedLibrary != nullptr)
                linkedLibrary->push_back(element);
        }
    }

    // A fresh name for a new element, numbered one above the numbers in use among the visible
    // elements. From an empty text: the kind's default name in an empty library, else
    // "<category>_<n>". From a name: "<base>_<n>", where the base is the name with "_Copy" added,
    // or the name without its number when it already is a copy name (Coat_Copy_3 -> Coat_Copy).
    QString MakeUniqueName(const QString& text) const
    {
        const QChar separator(u'_');
        if (text.isEmpty()) {
            const std::unique_ptr<T> defaults(new T);
            if (this->empty())
                return defaults->defaultName;
            int largest = 0;
            for (const T* element : *this) {
                if (element == nullptr || !element->IsVisible())
                    continue;
                if (element->name.section(separator, 0, 0) != defaults->category)
                    continue;
                bool isNumber = false;
                const int number = element->name.section(separator, 1, 1).toInt(&isNumber, 10);
                if (isNumber && number > largest)
                    largest = number;
            }
            return defaults->category + separator + QString::number(largest + 1);
        }

        const QString base = CopyNameBase(text);
        int largest = 0;
        for (const T* element : *this) {
            if (element == nullptr || !element->IsVisible())
                continue;
            const QStringList fields = element->name.split(base);
            if (fields.size() < 2 || fields[1].isEmpty())
                continue;
            bool isNumber = false;
            const int number = fields[1].section(separator, 1, 1).toInt(&isNumber, 10);
            if (isNumber && number > largest)
                largest = number;
        }
        return base + separator + QString::number(largest + 1);
    }

    ElementPointerLibrary* linkedLibrary = nullptr; // not owned

private:
    static bool SameStitches(const T& a, const T& b)
    {
        if (!a.stitchDefinition || !b.stitchDefinition)
            return !a.stitchDefinition && !b.stitchDefinition;
        return MultiStitchProperty::IsEqual(*a.stitchDefinition, *b.stitchDefinition);
    }

    static void CollectSelectedVisible(const std::vector<T*>& elements, std::vector<T*>& out)
    {
        for (T* element : elements) {
            if (element != nullptr && element->IsVisible() && element->IsSelected())
                out.push_back(element);
        }
    }

    static QString CopyNameBase(const QString& text)
    {
        const QString separator = QStringLiteral("_");
        const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return text;
        bool isNumber = false;
        parts.last().toInt(&isNumber, 10);
        if (!isNumber || parts.size() == 1)
            return text + QStringLiteral("_Copy");
        if (parts[parts.size() - 2].compare(QStringLiteral("Copy"), Qt::CaseInsensitive) == 0)
            return text.section(separator, 0, static_cast<int>(parts.size()) - 2);
        return text + QStringLiteral("_Copy");
    }
};

} // namespace Velira
