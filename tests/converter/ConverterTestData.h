#pragma once
// Inputs of the conversion tests: a synthetic game directory, a layout file
// of the designer tool, and the project the conversion must make of them.
#include "fixtures/Gp2Image.h"
#include "model/KvzFile.h"
#include "VxqFile.h"

#include <string>

namespace converter_test {

// Distinct values, the extremes of 16 bits among them.
VxqLedPositions SampleLeds();

// A file of the given size: noise, with the records of leds at offset 244.
std::string VxqBytes(const VxqLedPositions& leds, std::size_t size = 600);

// The project of the layout and the image: LED rows from the layout, modeler
// and LCD rows from the image as the engine exports them for version 0.
KvzProject ExpectedProject(const VxqLedPositions& leds, const fixtures::Gp2Image& image);

} // namespace converter_test
