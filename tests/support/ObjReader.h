#pragma once

// The OBJ reading of the tests and benchmarks that need real geometry: vertex positions and
// faces (polygons split into fans), nothing else.

#include "support/TriangleSoup.h"

#include <fstream>
#include <sstream>
#include <string>

namespace VeliraTest {

// Replaces `soup` by the file's vertices (times `scale`) and triangles. False when the file cannot
// be opened, a face names a vertex that does not exist or there is no triangle at all.
inline bool ReadObj(const std::string& path, TriangleSoup& soup, float scale = 1.0f)
{
    soup = {};
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    std::vector<std::uint32_t> face;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "v") {
            Velira::vec3 p;
            words >> p.x >> p.y >> p.z;
            soup.positions.push_back(p * scale);
        } else if (tag == "f") {
            face.clear();
            std::string corner;
            while (words >> corner) {
                const long index = std::stol(corner); // stops at the first '/'
                const long resolved = index < 0 ? static_cast<long>(soup.positions.size()) + index : index - 1;
                if (resolved < 0 || resolved >= static_cast<long>(soup.positions.size()))
                    return false;
                face.push_back(static_cast<std::uint32_t>(resolved));
            }
            for (size_t k = 2; k < face.size(); ++k)
                soup.indices.insert(soup.indices.end(), {face[0], face[k - 1], face[k]});
        }
    }
    return !soup.indices.empty();
}

} // namespace VeliraTest
