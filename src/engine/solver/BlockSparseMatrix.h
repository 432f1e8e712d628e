#pragma once

#include "engine/solver/Block3.h"

#include <cstdint>
#include <vector>

namespace Velira {

// Block-compressed rows of 3x3 blocks; the first block of every row is the diagonal.
class BlockSparseMatrix
{
public:
    // Sets both counts and sizes the arrays; they are zero-filled only when both counts are
    // non-zero.
    void Resize(uint32_t rows, uint32_t blocks);

    uint32_t rowCount = 0;
    uint32_t blockCount = 0;
    std::vector<uint32_t> rowStarts; // rowCount + 1 entries; the last one is the total
    std::vector<uint32_t> columns;
    std::vector<Block3> blocks;
};

} // namespace Velira
