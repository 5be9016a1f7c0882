#pragma once
// A kind's exchange file read back as the rows of its table, as Marlinde's
// import and Quornel take the values that an engine import has written.
#include "ExchangeLayout.h"

#include <string>
#include <vector>

namespace exchange {

// The cell texts of one row, cell 0 first.
using Row = std::vector<std::string>;

// Every row of the kind, in row order, each key read with the default "0"
// and its text kept exactly as read: the reader neither checks nor converts
// it. A missing file, section or key reads as "0", and so does a file that
// is there but cannot be read; reading never fails and changes no file.
std::vector<Row> ReadRows(Kind kind);

} // namespace exchange
