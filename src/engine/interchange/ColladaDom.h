#pragma once

// The COLLADA readers' view of the COLLADA DOM. Only the COLLADA translation units include it: the
// DOM's headers are large and bring global names of their own.

#include "engine/core/interchange/DomSourceReader.h"

#include <dae.h>
#include <dae/daeElement.h>
#include <dae/daeURI.h>
#include <dom/domCOLLADA.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <string>

namespace Velira {

class ColladaLoader;
class IndexedMesh;
class Shape;
class SkinController;
class Source;

namespace ColladaDom {

using namespace ColladaDOM141;

// The element as the DOM type T, or null when it is none or of another type.
template <typename T>
T* As(daeElement* element)
{
    return element != nullptr && element->typeID() == T::ID() ? static_cast<T*>(element) : nullptr;
}

// The DOM's own error and warning texts go to the program's diagnostic log instead of the standard
// output; called before a document is opened.
void SendDomMessagesToLogger();

// The document of text opened by the DOM under address; null when the DOM cannot read it, and
// without handing it to the DOM when the text is no well-formed XML with one COLLADA root element
// or nests deeper than 256 levels.
daeElement* OpenDocument(DAE& dom, const std::string& address, const QByteArray& text);

// ---- Sources ----------------------------------------------------------------------------------
// The element a URI points to, resolving it first when that is still to be done; null when it
// points nowhere.
daeElement* ResolveUriElement(const daeURI& uri);
// An 8-bit text of the DOM (ids, names) as a QString; empty for none.
QString IdToQString(const char* text);
// The typed copy of a source; an empty reader for none.
DomSourceReader ReadDomSource(domSource* source);
// A new vertex attribute array of a source of 1 to 4 floats per element, owned by the caller;
// null for any other source.
Source* CreateSource(domSource* source);

// ---- Geometry -----------------------------------------------------------------------------------
// Index list of a mesh per input offset, in ascending offset.
using OffsetMap = std::map<std::int32_t, unsigned int*>;

// The shape of a <geometry>: its float sources and one indexed mesh per primitive element of its
// mesh. Entered in the loader's geometry map and the library's shape list; null when the geometry
// gives no mesh.
Shape* CreateShape(ColladaLoader& loader, domGeometry* geometry);
Shape* FindGeometryInstance(ColladaLoader& loader, domInstance_geometry* instance);
SkinController* FindControllerInstance(ColladaLoader& loader, domInstance_controller* instance,
                                       const std::map<daeElement*, SkinController*>& controllers);

void CreateTriangles(ColladaLoader& loader, domTriangles* primitive, Shape& shape);
void CreateLines(ColladaLoader& loader, domLines* primitive, Shape& shape);
void CreateTristrips(ColladaLoader& loader, domTristrips* primitive, Shape& shape);
void CreateTrifans(ColladaLoader& loader, domTrifans* primitive, Shape& shape);
void CreateLinestrips(ColladaLoader& loader, domLinestrips* primitive, Shape& shape);
void CreatePolygons(ColladaLoader& loader, domPolygons* primitive, Shape& shape);
void CreatePolylist(ColladaLoader& loader, domPolylist* primitive, Shape& shape);

bool ResolveInputs(ColladaLoader& loader, const domInputLocalOffset_Array& inputs, Shape& shape, IndexedMesh& mesh,
                   OffsetMap& offsets);
// Fills the lists of the offset map from m values of a p list, stride n apart, from vertex first
// on, and appends m / n to the mesh's primitive sizes.
bool ResolveP(ColladaLoader& loader, IndexedMesh& mesh, const domUint* values, std::size_t m, std::size_t n,
              const OffsetMap& offsets, std::size_t first);
// The k-th input of the semantic (counting all of them) or the first after it whose source
// resolves, with the element the source points to; null when there is none.
domInputLocalOffset* FindPrimitiveInput(const domInputLocalOffset_Array& inputs, const char* semantic, int k,
                                        daeElement*& element);
domInputLocal* FindVerticesInput(const domInputLocal_Array& inputs, const char* semantic, daeElement*& element);
std::size_t TotalPCount(const domP_Array& lists);

} // namespace ColladaDom

} // namespace Velira
