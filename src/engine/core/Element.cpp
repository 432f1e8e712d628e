/*
 * Gives model objects their identity, flags and reference count, and neutral answers for what a
 * kind may override. Both constructors take a fresh id and enter the object in ElementIdMap; the
 * destructor goes through Clear, which takes it out again. Holders raise referCount themselves and
 * give it back through MinusRefer, so the count must be 0 when the object dies. A broken count is
 * shown by ShowReferCountError and then fails vlAssert, which returns, so the code after it still
 * runs.
 */
#include "engine/core/Element.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/core/selection/SelectedElement.h"

#include <QtCore/QCoreApplication>
#include <cstring>

namespace Velira {

namespace detail_element {
// Ids start at 1 and are never reused within a run; 0 is never a valid id.
quint32 nextElementId = 1;

// The counter is constant-initialised, so an element built during the static initialisation of
// another source file already finds 1 here: it gets 1 and the next one 2.
quint32 TakeNextId()
{
    return nextElementId++;
}
} // namespace detail_element

Element::Element() : id(detail_element::TakeNextId())
{
    // The map holds the element from here on, while the parts of derived classes are not built
    // yet.
    ElementIdMap::Register(this);
}

Element::Element(const Element& other) : id(detail_element::TakeNextId())
{
    ElementIdMap::Register(this);
    CopyFrom(other);
}

Element::~Element()
{
    // Derived destructors have already run, with the element still registered, so Clear may use
    // only Element's own members.
    Clear();
}

void Element::CopyFrom(const Element& other)
{
    if (&other == this)
        return;
    type = other.type;
    name = other.name;
    selected = other.selected;
    highlighted = other.highlighted;
    defaultName = other.defaultName;
    category = other.category;
    extraText = other.extraText;
    visible = other.visible;
    fixed = other.fixed;
    used = other.used;
    used2 = other.used2;
    referCount = 0;
}

void Element::Clear()
{
    if (referCount != 0)
        ShowReferCountError(QStringLiteral("Clear() called."));
    vlAssert(referCount == 0, __FILE__, __LINE__);
    // Runs even after a failed check, since an entry left behind would point at freed memory.
    ElementIdMap::Unregister(this);
}

void Element::MinusRefer()
{
    if (referCount == 0)
        ShowReferCountError(QStringLiteral("MinusRefer() called."));
    // Stops here at 0: referCount is unsigned, and decrementing would wrap it to 4294967295.
    if (!vlAssert(referCount != 0, __FILE__, __LINE__))
        return;
    --referCount;
}

void Element::ShowReferCountError(const QString& callerText) const
{
    QString text = QCoreApplication::translate("Velira", "Please capture this screen. ");
    text += callerText;
    text += " ";
    text += "Element Type: " + QString::number(type);
    text += ", ";
    text += "Element Name: " + name;
    text += ", ";
    text += "Current ReferCount: " + QString::number(referCount);
    ShowMessage(text);
}

bool Element::ReadName(FILE* file, unsigned int fileVersion)
{
    if (fileVersion <= 50)
        return true;
    if (fileVersion <= 53) {
        constexpr std::size_t fieldSize = 128;
        char field[fieldSize];
        if (std::fread(field, 1, fieldSize, file) != fieldSize)
            return false;
        // The field need not hold a zero byte, so the search is bounded: "Front" followed by a
        // zero gives length 5, a field without one gives 128.
        const void* zero = std::memchr(field, 0, fieldSize);
        const qsizetype length = zero ? static_cast<const char*>(zero) - field : qsizetype(fieldSize);
        name = QString::fromLocal8Bit(field, length);
        return true;
    }
    // Read into a local first, so a failed read leaves the old name in place.
    QString text;
    if (!ReadString(file, text))
        return false;
    name = text;
    return true;
}

Element* Element::FindById(quint32 elementId)
{
    return elementId == id ? this : nullptr;
}

Material* Element::GetMaterial(int)
{
    return nullptr;
}

bool Element::IsSelected() const
{
    return selected;
}

void Element::Select()
{
    selected = true;
}

void Element::Deselect()
{
    selected = false;
}

void Element::DeselectAll()
{
    // Goes through the virtual Deselect, so a kind that overrides it gets its own behaviour.
    Deselect();
}

bool Element::IsHighlighted() const
{
    return highlighted;
}

void Element::Highlight()
{
    highlighted = true;
}

void Element::Unhighlight()
{
    highlighted = false;
}

void Element::Translate(const vec3&) {}

void Element::Scale(float, const Matrix4&, int) {}

void Element::RotateAbout(const vec3&, float, const vec3&) {}

void Element::Transform(const Matrix4&) {}

vec3 Element::GetPosition() const
{
    return vec3(0.0f, 0.0f, 0.0f);
}

vec3 Element::GetNormal() const
{
    return vec3(0.0f, 0.0f, 1.0f);
}

float Element::GetRadius() const
{
    return 500.0f;
}

vec3 Element::GetAxis(int) const
{
    return vec3(1.0f, 0.0f, 0.0f);
}

vec3 Element::TransformPoint(const vec3& point) const
{
    return point;
}

Matrix4 Element::GetMatrix() const
{
    return Matrix4::Identity();
}

void Element::PickSelect(const vec3&, const vec3&, Qt::MouseButtons, Qt::KeyboardModifiers)
{
    Select();
}

void Element::GetSelectedElements(std::vector<Element*>& elements)
{
    if (IsSelected())
        elements.push_back(this);
}

void Element::GetSelection(std::vector<SelectedElement>& selection)
{
    if (IsSelected())
        selection.emplace_back(this);
}

void Element::GetSelectedSubElements(std::vector<Element*>& elements)
{
    if (IsSelected())
        elements.push_back(this);
}

void Element::ForEachSimulationItem() {}

MatMesh* Element::GetMatMesh(int)
{
    return nullptr;
}

void Element::Hide()
{
    Deselect();
    visible = false;
}

void Element::Show()
{
    visible = true;
}

bool Element::IsVisible() const
{
    return visible;
}

// Unlike Hide, setting false here leaves the selection as it is.
void Element::SetVisible(bool value)
{
    visible = value;
}

void Element::Fix()
{
    fixed = true;
}

void Element::Unfix()
{
    fixed = false;
}

bool Element::IsFixed() const
{
    return fixed;
}

void Element::SetFixed(bool value)
{
    fixed = value;
}

bool Element::IsUsed() const
{
    return used;
}

void Element::SetUsed(bool value)
{
    used = value;
}

bool Element::IsUsed2() const
{
    return used2;
}

void Element::SetUsed2(bool value)
{
    used2 = value;
}

void Element::UpdatePreview() {}

// True here means only that nothing failed; the base reads no file.
bool Element::LoadFromFile(const QString&)
{
    return true;
}

void Element::Apply() {}

} // namespace Velira
