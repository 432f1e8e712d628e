#pragma once

// A few lines of OBJ reading for tests and benchmarks that need real geometry: vertex positions
// and faces (fan-triangulated), nothing else.

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace VeliraTest {

struct ObjTriangles
{
    std::vector<Velira::vec3> positions;
    std::vector<std::uint32_t> corners; // three per triangle
};

// False when the file cannot be opened or a face names a vertex that does not exist.
inline bool ReadObjTriangles(const std::string& path, ObjTriangles& out)
{
    std::ifstream in(path);
    if (!in)
        return false;
    out = {};
    std::string line;
    std::vector<std::uint32_t> face;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "v") {
            Velira::vec3 p;
            words >> p.x >> p.y >> p.z;
            out.positions.push_back(p);
        } else if (tag == "f") {
            face.clear();
            std::string corner;
            while (words >> corner) {
                const long index = std::stol(corner); // stops at the first '/'
                const long resolved = index < 0 ? static_cast<long>(out.positions.size()) + index : index - 1;
                if (resolved < 0 || resolved >= static_cast<long>(out.positions.size()))
                    return false;
                face.push_back(static_cast<std::uint32_t>(resolved));
            }
            for (size_t k = 2; k < face.size(); ++k)
                out.corners.insert(out.corners.end(), {face[0], face[k - 1], face[k]});
        }
    }
    return true;
}

} // namespace VeliraTest
