/* Brastel, the game table engine: copies the LED, modeler and LCD tables of
 * gp2.exe to and from the exchange files "Led.ini", "Mod.ini" and "Lcd.ini"
 * in the Windows directory, laid out as ExchangeLayout.h describes.
 *
 * Every function takes the full path of gp2.exe (a null pointer is the empty
 * text) and returns 0. A failure is raised as a C++ exception derived from
 * Exception (core/Exceptions.h) and reaches the caller: EInOutError for a
 * gp2.exe that cannot be opened, read, written or is too short and for an
 * exchange file that is there but cannot be read,
 * EConvertError for an exchange value that is no integer, ERangeError for a
 * game version that is no edition (below 0, or BRASTEL_GAME_VERSIONS or
 * more) or an LCD value that gp2.exe cannot hold,
 * EIniFileException for an exchange file that cannot be written. A call that
 * fails leaves gp2.exe and the exchange file as they were. Where a write to
 * gp2.exe fails, the message ends by saying what became of it (the bytes put
 * back, or not), and the failure alone is nested in the exception.
 *
 * Each function is also exported under its name with a leading underscore
 * (_ImportLeds, ..., _CheckExportLcd, _Nom). */
#ifndef BRASTEL_H
#define BRASTEL_H

#if defined(__GNUC__)
#define BRASTEL_API __attribute__((visibility("default")))
#else
#define BRASTEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The 29 X and Y values of the LED and gauge table into "Led.ini". */
BRASTEL_API double ImportLeds(const char* path);
/* The 22 modeler records' X, Y, H and W into "Mod.ini". */
BRASTEL_API double ImportMod(const char* path);
/* The number of editions of the game. An edition is told by its index,
 * the game version, 0 to BRASTEL_GAME_VERSIONS - 1. */
#define BRASTEL_GAME_VERSIONS 5

/* The 12 LCD data fields and the 66 LCD text positions into "Lcd.ini";
 * version is the game edition, which places the text records. */
BRASTEL_API double ImportLcd(const char* path, int version);

/* The values of "Led.ini" into the LED and gauge table. */
BRASTEL_API double ExportLeds(const char* path);
/* The values of "Mod.ini" into the modeler table. */
BRASTEL_API double ExportMod(const char* path);
/* The values of "Lcd.ini" into the LCD data-field and text-position bytes. */
BRASTEL_API double ExportLcd(const char* path, int version);

/* The exports' checks without their writes: each opens gp2.exe for update,
 * reads and converts every value of its exchange file as its export does and
 * raises what the export would raise, but changes no byte of gp2.exe. A
 * caller that exports several tables checks them all first, so that a value
 * one table refuses stops it before any table is patched. */
BRASTEL_API double CheckExportLeds(const char* path);
BRASTEL_API double CheckExportMod(const char* path);
BRASTEL_API double CheckExportLcd(const char* path, int version);

/* A one-line banner naming the library. */
BRASTEL_API extern const char Nom[];

#ifdef __cplusplus
}
#endif

#endif
