#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace Velira {

class Pattern;

// One byte per vertex of a piece's mesh, for one of the piece's vertex flags: held by a drag tool,
// inactive (the piece is not simulated), pinned. The flags follow the mesh: every access first
// brings them to the vertex count the mesh has now, so whatever rebuilt the mesh (meshing, a piece
// or button read from a file, an undo record putting an older mesh back, a button placed again) no
// caller finds them shorter than the mesh. A mesh of another vertex count starts from the rest
// state: nothing held or inactive, the vertices of the piece's pins pinned.
class PatternVertexFlags
{
public:
    enum class Kind
    {
        Held,
        Inactive,
        Pinned,
    };

    PatternVertexFlags(const Pattern& owner, Kind kind) : owner(owner), kind(kind) {}
    PatternVertexFlags(const PatternVertexFlags&) = delete;
    PatternVertexFlags& operator=(const PatternVertexFlags&) = delete;
    // Values for the mesh as it is; values of another count give way to the rest state on the
    // next access.
    PatternVertexFlags& operator=(std::initializer_list<quint8> values)
    {
        flags = values;
        return *this;
    }
    void assign(std::size_t count, quint8 value) { flags.assign(count, value); }
    void clear() { flags.clear(); }
    // The rest state for the mesh as it is, whatever the flags held.
    void Reset() const;

    std::size_t size() const { return Fitted().size(); }
    bool empty() const { return Fitted().empty(); }
    quint8& operator[](std::size_t vertex) { return Fitted()[vertex]; }
    quint8 operator[](std::size_t vertex) const { return Fitted()[vertex]; }
    quint8& at(std::size_t vertex) { return Fitted().at(vertex); }
    quint8 at(std::size_t vertex) const { return Fitted().at(vertex); }
    std::vector<quint8>::iterator begin() { return Fitted().begin(); }
    std::vector<quint8>::iterator end() { return Fitted().end(); }
    std::vector<quint8>::const_iterator begin() const { return Fitted().begin(); }
    std::vector<quint8>::const_iterator end() const { return Fitted().end(); }
    const std::vector<quint8>& Values() const { return Fitted(); }

    friend bool operator==(const PatternVertexFlags& flags, const std::vector<quint8>& values)
    {
        return flags.Fitted() == values;
    }
    friend void PrintTo(const PatternVertexFlags& flags, std::ostream* out)
    {
        *out << '{';
        for (std::size_t v = 0; v < flags.size(); ++v)
            *out << (v == 0 ? "" : ", ") << int(flags[v]);
        *out << '}';
    }

private:
    // The flags at the mesh's vertex count, refilled with the rest state when it changed.
    std::vector<quint8>& Fitted() const;

    const Pattern& owner;
    const Kind kind;
    mutable std::vector<quint8> flags;
};

} // namespace Velira
