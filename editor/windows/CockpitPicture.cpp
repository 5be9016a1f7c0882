/*
 * Converts a PCX cockpit picture in four steps. It hands the picture's path to an external
 * converter through the settings file, runs the converter, and loads the bitmap it writes into the
 * editor's image. StampOf records the bitmap before and after the run, so a stale file is never
 * taken as new output. CheckConverterResult turns each converter outcome into an Exception with
 * its own message.
 */
#include "windows/CockpitPicture.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "core/ProgramStart.h"
#include "pictureconv/PictureHandOver.h"
#include "ui/TImage.h"
#include "windows/Teditor.h"

namespace Marlinde {

namespace {

using PictureHandOver::kBitmapFile;
using PictureHandOver::kSettingsFile;

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

std::string Duration(std::chrono::milliseconds limit)
{
    const auto ms = limit.count();
    // Whole seconds are given in seconds: 30000 gives "30 seconds", 1000 gives "1 second", and
    // 1500 gives "1500 milliseconds".
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
    return std::to_string(ms) + " milliseconds";
}

// The converter's error text without the line breaks at its end.
std::string ErrorText(std::string text)
{
    // Trailing spaces are dropped too, so an error text of only whitespace counts as empty and the
    // exit code is reported instead.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Raises unless the converter ran through.
void CheckConverterResult(const ProgramResult& result, const PictureConverterCall& call,
                          const std::string& pcxPath)
{
    const std::string converter = "The picture converter " + call.program;
    using Outcome = ProgramResult::Outcome;
    switch (result.outcome) {
    case Outcome::NotFound:
        throw Exception(converter + " was not found beside the program, in the current directory, the "
                        "system folders, the Windows directory or on the search path, so " + pcxPath +
                        " cannot be shown.");
    case Outcome::StartFailed:
        throw Exception(converter + " could not be started, so " + pcxPath + " cannot be shown.");
    case Outcome::Crashed:
        throw Exception(converter + " ended abnormally while converting " + pcxPath + ".");
    case Outcome::TimedOut:
        throw Exception(converter + " did not finish converting " + pcxPath + " within " +
                        Duration(call.timeLimit) + " and was stopped.");
    case Outcome::Exited:
        // Exit code 0 means success. Any other code raises with the converter's error text or,
        // when that text is empty, with the code itself.
        if (result.exitCode == 0) return;
        {
            const std::string error = ErrorText(result.errorText);
            throw Exception(converter + " could not convert " + pcxPath + ":\n" +
                            (error.empty() ? "it ended with exit code " + std::to_string(result.exitCode)
                                           : error));
        }
    }
}

} // namespace

PictureConverterCall& PictureConverterSetup()
{
    // A function-local static, created on first use and shared by every caller, so a change made
    // here applies to all later conversions.
    static PictureConverterCall call;
    return call;
}

void ConvertCockpitPicture(const std::string& pcxPath)
{
    // Checked before anything is written, because a line break in an ini value would split it
    // across lines.
    if (HoldsLineBreak(pcxPath))
        throw Exception("The picture's file name holds a line break, which the settings file " +
                        std::string(kSettingsFile) + " cannot hold; the picture cannot be shown.");

    TIniFile settings(kSettingsFile);
    settings.WriteString(PictureHandOver::kSection, PictureHandOver::kKey, pcxPath);

    const std::string bitmapPath = ResolvePath(kBitmapFile);
    const FileStamp before = StampOf(bitmapPath);

    // A copy, so the messages of this conversion use the program and time limit it ran with.
    const PictureConverterCall call = PictureConverterSetup();
    CheckConverterResult(RunProgram(call.program, {}, call.timeLimit), call, pcxPath);

    const std::string writtenPath = ResolvePath(kBitmapFile);
    const FileStamp after = StampOf(writtenPath);
    // The bitmap path is resolved again after the run. Only the same file with an unchanged stamp
    // counts as not written.
    if (after.exists && writtenPath == bitmapPath && after == before)
        throw Exception("The picture converter " + call.program + " ended without writing a new " +
                        kBitmapFile + " for " + pcxPath + ".");

    if (!after.exists) throw EInOutError(std::string("Cannot open file ") + kBitmapFile);
    editor->Image1->LoadFromFile(writtenPath);
}

} // namespace Marlinde
