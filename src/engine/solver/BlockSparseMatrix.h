#pragma once

#include "engine/solver/Block3.h"

#include <cstdint>
#include <vector>

namespace Velira {

// Block-compressed rows of 3x3 blocks; the first entry of every row is the diagonal. An entry
// names its block by index, so that the two mirror entries (v, c) and (c, v) of a symmetric
// coupling can read one stored block.
class BlockSparseMatrix
{
public:
    // The block of a row entry.
    const Block3& Entry(uint32_t entry) const { return blocks[entryBlocks[entry]]; }
    Block3& Entry(uint32_t entry) { return blocks[entryBlocks[entry]]; }

    uint32_t rowCount = 0;
    uint32_t blockCount = 0;           // row entries
    std::vector<uint32_t> rowStarts;   // rowCount + 1 entries; the last one is the total
    std::vector<uint32_t> columns;     // per entry
    std::vector<uint32_t> entryBlocks; // per entry, its block in `blocks`
    std::vector<Block3> blocks;        // the distinct blocks
};

} // namespace Velira
