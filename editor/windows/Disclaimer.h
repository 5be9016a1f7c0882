#pragma once
// What the About window and the welcome window both show: the program's
// name and version, the author line, the contact line, a line under them
// and three paragraphs of disclaimer; and the page that the About window's
// banner leads to, the README installed beside the program.
#include <QUrl>

#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace Marlinde {

inline constexpr const char* kAuthorLine = "Written by the Marlinde developers, 2026";
// The About window shows it after "Mail : ", the welcome window without.
inline constexpr const char* kContactLine = "see the README (README.md beside the program)";
inline constexpr const char* kMailPrefix = "Mail : ";
inline constexpr const char* kVisitLine = "Click to visit :";

inline constexpr const char* kDisclaimerData =
    "The Marlinde developers cannot be held responsible for any loss of data, damage or "
    "infringement that using this program may cause. Keep a copy of GP2.EXE before you "
    "export to it.";
inline constexpr const char* kDisclaimerWarranty =
    "This program is provided as it is, without any warranty of any kind.";
inline constexpr const char* kDisclaimerPublisher =
    "Marlinde is not a product of the publisher of GP2 and has no connection with it or with "
    "the author of the game.";

inline constexpr const char* kReadmeFileName = "README.md";

// The README beside the running program, as a file URL.
QUrl ReadmeUrl();

// The labels Label2 to Label7 and the line Bevel1 of either window, from
// the top of `form`, `width` wide; the contact line as given.
struct DisclaimerControls {
    QLabel* Label2;   // name and version, bold
    QLabel* Label3;   // author line
    QLabel* Label4;   // contact line
    QFrame* Bevel1;   // the line under them
    QLabel* Label5;   // the three paragraphs
    QLabel* Label6;
    QLabel* Label7;
};
DisclaimerControls AddDisclaimerControls(QWidget* form, int width, const std::string& contactLine);

} // namespace Marlinde
