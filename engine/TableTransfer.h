#pragma once
// The LED and gauge table and the modeler table: 16-bit values at fixed
// offsets, the same in every edition of gp2.exe.
#include "ValueField.h"

#include <string_view>
#include <vector>

namespace brastel {

struct TablePlan {
    const char* exchangeFile;
    const char* what; // the table, for messages
    std::vector<ValueField> fields;
};

const TablePlan& LedTablePlan();
const TablePlan& ModelerTablePlan();

// gp2.exe -> exchange file. Nothing is written unless every value was read.
void ImportTable(std::string_view path, const TablePlan& plan);
// Exchange file -> gp2.exe. Every value is read and converted before the
// first byte is written. With write false, everything up to the write is
// done, and raises as it would, but gp2.exe is not changed.
void ExportTable(std::string_view path, const TablePlan& plan, bool write = true);

} // namespace brastel
