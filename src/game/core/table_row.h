#pragma once

#include <vector>

namespace vorrel {

/// The row that a number or an enumerator indexes, or null when the table has none.
template <class Row, class Index>
const Row* RowOf(const std::vector<Row>& table, Index index)
{
    return int(index) >= 0 && int(index) < int(table.size()) ? &table[int(index)] : nullptr;
}

} // namespace vorrel
