#pragma once
// What the editor window shows, compared with the picture it was made from.
#include "fixtures/TestPicture.h"

#include <gtest/gtest.h>

// Success when the editor's picture has the size and every pixel of
// `expected`.
testing::AssertionResult EditorShows(const TestPicture& expected);
