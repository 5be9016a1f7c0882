/*
 * Passes only when the editor's image has the test picture's width and height and every pixel's
 * red, green and blue match, reporting the first size or pixel that differs.
 */
#include "EditorPicture.h"

#include "ui/TImage.h"
#include "windows/Teditor.h"

#include <QImage>
#include <QPixmap>

using Marlinde::editor;

testing::AssertionResult EditorShows(const TestPicture& expected)
{
    const QImage shown = editor->Image1->Picture().toImage();
    if (shown.width() != expected.width || shown.height() != expected.height)
        return testing::AssertionFailure() << "the editor shows " << shown.width() << " x " << shown.height();
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != expected.At(x, y))
                return testing::AssertionFailure() << "pixel " << x << ", " << y << " differs";
    return testing::AssertionSuccess();
}
