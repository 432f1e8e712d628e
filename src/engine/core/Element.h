#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtCore/qnamespace.h>
#include <cstdio>
#include <vector>

namespace Velira {

struct vec3;
struct Matrix4;
class Material;
class MatMesh;
class SelectedElement;

// Identity of an element across interchange files: the source document or piece identifier and
// two ids, compared to match shapes and lines between copies of a pattern and imported pieces.
struct ElementGID
{
    QString text;
    qint32 patternGID = 0;
    qint32 shapeGID = 0;
    bool flag1 = false;
    bool flag2 = true;

    ElementGID() = default;
    ElementGID(const QString& gidText, qint32 pattern, qint32 shape)
        : text(gidText), patternGID(pattern), shapeGID(shape), flag2(false)
    {}
};

// Root of every model object: a run-unique id registered in ElementIdMap, a type code
// (ElementType), names, flags and a reference count for elements shared between holders.
//
// Reference protocol: a holder that starts to share an element increments referCount itself and
// calls MinusRefer when it lets go. Reaching 0 deletes nothing; the owner (an owning vector or the
// library purge) deletes elements whose count is 0. Releasing an unshared element or destroying a
// shared one is a fatal error.
//
// GUI thread only: the id counter, the map and the counts are unlocked.
class Element
{
public:
    Element();
    // A copy is a different element: a new id and registration, then CopyFrom(other).
    Element(const Element& other);
    Element& operator=(const Element& other)
    {
        CopyFrom(other);
        return *this;
    }
    virtual ~Element();

    // Copies type, names, texts and flags; resets referCount to 0. id and gid stay. Nothing happens
    // when other is this element.
    void CopyFrom(const Element& other);

    // Teardown check run by the destructor: reports a count that is not 0, then removes the element
    // from ElementIdMap.
    void Clear();

    // Releases one reference. A release of an unshared element reports the error and leaves the
    // count at 0; the count never goes below 0.
    void MinusRefer();

    // Shows the reference-count report for the given caller text.
    void ShowReferCountError(const QString& callerText) const;

    // Reads the name from a garment or project record: nothing up to version 50, a 128-byte field up
    // to version 53, a string record from version 54. Returns false when the file is corrupted.
    bool ReadName(FILE* file, unsigned int fileVersion);

    QString GetName() const { return name; }
    // Stores the text as it is: the property pages' renames are not checked or announced.
    void SetName(const QString& text) { name = text; }
    ElementGID GetGID() const { return gid; }
    // Replaces the identifier as a whole: text, both ids and both flags.
    void SetGID(const ElementGID& newGid) { gid = newGid; }

    virtual Element* FindById(quint32 elementId);
    virtual Material* GetMaterial(int side);
    virtual bool IsSelected() const;
    virtual void Select();
    virtual void Deselect();
    virtual void DeselectAll();
    virtual bool IsHighlighted() const;
    virtual void Highlight();
    virtual void Unhighlight();
    virtual void Translate(const vec3& offset);
    virtual void Scale(float factor, const Matrix4& frame, int axis);
    virtual void RotateAbout(const vec3& axis, float angle, const vec3& centre);
    virtual void Transform(const Matrix4& matrix);
    virtual vec3 GetPosition() const;
    virtual vec3 GetNormal() const;
    virtual float GetRadius() const;
    virtual vec3 GetAxis(int axis) const;
    virtual vec3 TransformPoint(const vec3& point) const;
    virtual Matrix4 GetMatrix() const;
    virtual void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers modifiers);
    virtual void GetSelectedElements(std::vector<Element*>& elements);
    virtual void GetSelection(std::vector<SelectedElement>& selection);
    virtual void GetSelectedSubElements(std::vector<Element*>& elements);
    virtual void ForEachSimulationItem();
    virtual MatMesh* GetMatMesh(int side);
    virtual void Hide();
    virtual void Show();
    virtual bool IsVisible() const;
    virtual void SetVisible(bool value);
    virtual void Fix();
    virtual void Unfix();
    virtual bool IsFixed() const;
    virtual void SetFixed(bool value);
    virtual bool IsUsed() const;
    virtual void SetUsed(bool value);
    virtual bool IsUsed2() const;
    virtual void SetUsed2(bool value);
    virtual void UpdatePreview();
    virtual bool LoadFromFile(const QString& filePath);
    virtual void Apply();
    // ---- Cloth vertices held by a drag ------------------------------------------------------------
    // Frees the vertices a drag of the 3D window holds; nothing for most elements.
    virtual void ReleaseHeldVertices() {}
    // ---------------------------------------------------------------------------------------------

    const quint32 id;
    ElementGID gid;
    qint32 type = 0;
    QString name;
    QString defaultName;
    QString category;
    QString extraText;
    bool selected = false;
    bool highlighted = false;
    bool visible = true;
    bool fixed = false;
    bool used = false;
    bool used2 = false;
    quint32 referCount = 0;
};

} // namespace Velira
