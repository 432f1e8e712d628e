/*
 * Sizes the arrays of the block matrix and clears them for a new assembly.
 */
#include "engine/solver/BlockSparseMatrix.h"

#include <algorithm>

namespace Velira {

void BlockSparseMatrix::Resize(uint32_t rows, uint32_t entries, uint32_t blockTotal)
{
    rowCount = rows;
    blockCount = entries;
    rowStarts.resize(static_cast<size_t>(rows) + 1);
    columns.resize(entries);
    entryBlocks.resize(entries);
    blocks.resize(blockTotal);
    // Resizing keeps the old values of surviving elements, so everything is cleared; until filled,
    // each entry names block 0.
    if (rows != 0 && entries != 0) {
        std::fill(rowStarts.begin(), rowStarts.end(), 0u);
        std::fill(columns.begin(), columns.end(), 0u);
        std::fill(entryBlocks.begin(), entryBlocks.end(), 0u);
        std::fill(blocks.begin(), blocks.end(), Block3{});
    }
}

} // namespace Velira
