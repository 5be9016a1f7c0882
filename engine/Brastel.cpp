// The exported functions of the game table engine.
#include "Brastel.h"

#include "LcdTransfer.h"
#include "TableTransfer.h"
#include "core/ProjectIdentity.h"

#include <string_view>

namespace {

// A null path becomes an empty view, so every entry point passes GameFile an empty name instead of
// null.
std::string_view PathText(const char* path) { return path ? std::string_view(path) : std::string_view(); }

} // namespace

extern "C" {

// The banner is joined at compile time from the project's name and version macros.
const char Nom[] = "Brastel " MARLINDE_VERSION " - game table engine of the " MARLINDE_NAME " cockpit editor project";

// Each entry point returns 0 on success; any failure leaves as a C++ exception, as the header
// describes.
double ImportLeds(const char* path)
{
    brastel::ImportTable(PathText(path), brastel::LedTablePlan());
    return 0;
}

double ImportMod(const char* path)
{
    brastel::ImportTable(PathText(path), brastel::ModelerTablePlan());
    return 0;
}

double ImportLcd(const char* path, int version)
{
    brastel::ImportLcdTables(PathText(path), version);
    return 0;
}

double ExportLeds(const char* path)
{
    brastel::ExportTable(PathText(path), brastel::LedTablePlan());
    return 0;
}

double ExportMod(const char* path)
{
    brastel::ExportTable(PathText(path), brastel::ModelerTablePlan());
    return 0;
}

double ExportLcd(const char* path, int version)
{
    brastel::ExportLcdTables(PathText(path), version);
    return 0;
}

// Passing false makes ExportTable run the export's reads and checks without writing, as the
// header's check functions describe.
double CheckExportLeds(const char* path)
{
    brastel::ExportTable(PathText(path), brastel::LedTablePlan(), false);
    return 0;
}

double CheckExportMod(const char* path)
{
    brastel::ExportTable(PathText(path), brastel::ModelerTablePlan(), false);
    return 0;
}

double CheckExportLcd(const char* path, int version)
{
    brastel::ExportLcdTables(PathText(path), version, false);
    return 0;
}

// The same functions and banner under the names with a leading underscore.
#define BRASTEL_ALIAS(declaration, target)                                                                             \
    BRASTEL_API declaration __asm__("_" #target) __attribute__((alias(#target)))

// Each alias declares a new C symbol named with a leading underscore through the asm label and
// binds it to the existing function. Both names therefore reach the same code, and the Underscored
// C++ name is used only in this declaration.
BRASTEL_ALIAS(double ImportLedsUnderscored(const char*), ImportLeds);
BRASTEL_ALIAS(double ImportModUnderscored(const char*), ImportMod);
BRASTEL_ALIAS(double ImportLcdUnderscored(const char*, int), ImportLcd);
BRASTEL_ALIAS(double ExportLedsUnderscored(const char*), ExportLeds);
BRASTEL_ALIAS(double ExportModUnderscored(const char*), ExportMod);
BRASTEL_ALIAS(double ExportLcdUnderscored(const char*, int), ExportLcd);
BRASTEL_ALIAS(double CheckExportLedsUnderscored(const char*), CheckExportLeds);
BRASTEL_ALIAS(double CheckExportModUnderscored(const char*), CheckExportMod);
BRASTEL_ALIAS(double CheckExportLcdUnderscored(const char*, int), CheckExportLcd);
// The banner's alias has the same size as Nom, so both symbols cover the same array.
BRASTEL_ALIAS(extern const char NomUnderscored[sizeof Nom], Nom);

} // extern "C"
