#pragma once
// Whether the main window's show handler runs the start-up sequence. It is
// off until the start routine turns it on, so that code which only builds
// the windows (tests of single windows, benchmarks of one step) gets no
// start-up: no settings read, no picture converted, no import, no
// configuration window.
namespace Marlinde {

void RunStartupSequenceOnShow(bool on);

} // namespace Marlinde
