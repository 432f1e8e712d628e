#pragma once

#include "engine/material/Coordination.h"

#include <cstdio>
#include <vector>

namespace Velira {

// The document's ordered colorways; the position of a colorway is the index every face-material
// list uses for it. The element library owns the document's list; undo records keep copies of
// colorways.
class ColorWay
{
public:
    virtual ~ColorWay() = default;

    // The colorway count, each colorway's name, then the current colorway index.
    void WriteBinary(FILE* stream) const;
    // Appends the colorways of a record of a garment file version (the list is not cleared first);
    // from version 256 the stored current index goes to currentIndex, before that the caller's value
    // stays. False when the record is damaged: the colorways read before the damage stay.
    bool ReadBinary(FILE* stream, unsigned int fileVersion, int& currentIndex);

    // Inserts a copy of the colorway before entry index (appends at the length); an index beyond the
    // length is refused.
    void InsertColorway(int index, const Coordination& colorway);
    // Removes entry index; the later colorways move down by one.
    void EraseColorway(int index);

    // Every colorway's thumbnail taken again from the 3D view, with that colorway current; the
    // current colorway and the render quality are what they were before.
    void RegenerateColorwayThumbnails();

    std::vector<Coordination> m_Coordinations;
};

} // namespace Velira
