/* The engine header as a C program sees it. */
#include "Brastel.h"

#include <string.h>

int BrastelHeaderWorksFromC(void)
{
    double (*imports[])(const char*) = {ImportLeds, ImportMod};
    double (*lcd[])(const char*, int) = {ImportLcd, ExportLcd};
    double (*exports[])(const char*) = {ExportLeds, ExportMod};
    return imports[0] && imports[1] && lcd[0] && lcd[1] && exports[0] && exports[1] && strlen(Nom) > 0;
}
