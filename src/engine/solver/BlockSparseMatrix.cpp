#include "engine/solver/BlockSparseMatrix.h"

#include <algorithm>

namespace Velira {

void BlockSparseMatrix::Resize(uint32_t rows, uint32_t blocks_)
{
    rowCount = rows;
    blockCount = blocks_;
    rowStarts.resize(static_cast<size_t>(rows) + 1);
    columns.resize(blocks_);
    blocks.resize(blocks_);
    if (rows != 0 && blocks_ != 0) {
        std::fill(rowStarts.begin(), rowStarts.end(), 0u);
        std::fill(columns.begin(), columns.end(), 0u);
        std::fill(blocks.begin(), blocks.end(), Block3{});
    }
}

} // namespace Velira
