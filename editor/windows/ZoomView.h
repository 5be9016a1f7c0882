#pragma once
// The zoom of the editor window as the main window's status bar panel
// ZoomPercent holds it, and the conversion between the picture's
// coordinates (what the item tables hold) and the editor window's.
namespace Marlinde {

// The zoom level shown in ZoomPercent; 100 while there is no main window.
int CurrentZoomPercent();

// A picture value as the editor window shows it at the current zoom.
long long ToEditorView(long long pictureValue);
// A value of the editor window in picture coordinates at the current zoom.
long long ToPicture(long long editorValue);

// Whether everything a zoom in doubles still fits a widget once doubled:
// the picture's width and height, which become the editor window's outer
// size (its client area and scroll box are smaller by the frame), and the
// Left, Top, Width and Height of every item marker, hidden ones included.
// A zoom in that would leave that range is not made, so that each zoom out
// gives back exactly what the zoom in doubled.
bool EditorViewCanBeDoubled();

} // namespace Marlinde
