#pragma once

#include <ostream>

namespace tervo::test {

// A row of a table-driven test prints as its name in failure messages (GoogleTest finds this overload
// through the row type's namespace or through a using-declaration in the test's own).
template <typename Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

} // namespace tervo::test
