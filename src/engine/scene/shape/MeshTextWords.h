#pragma once

#include "engine/core/math/CoordinateBound.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace Velira {

// The words of one line of a text mesh file (OBJ, ASCII STL), separated by blanks, tabs, line or
// carriage returns, with the number parsing both readers share (and the COLLADA reader's lists).
// Numbers must fill their word, be finite and lie within kMaxMeshValue; nothing is read past the
// line.
class MeshTextWords
{
public:
    // The largest magnitude a number of a mesh file may have (positions are millimetres or the
    // file's units before scaling).
    static constexpr float kMaxMeshValue = kMaxCoordinate;

    explicit MeshTextWords(std::string_view line) : line(line) {}

    // The next word, or an empty view at the end of the line.
    std::string_view Next()
    {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        return line.substr(start, at - start);
    }

    // Appends the next count words as numbers; false when one is missing or not a finite number.
    bool Floats(int count, std::vector<float>& out)
    {
        for (int i = 0; i < count; ++i) {
            float value = 0.0f;
            if (!ParseFloat(Next(), value))
                return false;
            out.push_back(value);
        }
        return true;
    }

    static bool ParseFloat(std::string_view word, float& value)
    {
        if (!word.empty() && word.front() == '+')
            word.remove_prefix(1);
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return !word.empty() && error == std::errc() && end == word.data() + word.size() && std::isfinite(value) &&
               std::fabs(value) <= kMaxMeshValue;
    }

    static bool ParseInteger(std::string_view word, long long& value)
    {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return !word.empty() && error == std::errc() && end == word.data() + word.size();
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

    std::string_view line;
    std::size_t at = 0;
};

} // namespace Velira
