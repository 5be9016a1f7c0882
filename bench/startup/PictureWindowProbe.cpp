// The floor of the start-up benchmark: a bare Qt window that loads the
// 640 x 480 bitmap "cockpit.bmp" of the current directory and shows it.
// Once the window is painted, "shown" goes to the standard output and the
// program ends.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window;
    const QPixmap picture("cockpit.bmp");
    if (picture.width() != 640 || picture.height() != 480) {
        std::fputs("cockpit.bmp is no 640 x 480 picture\n", stderr);
        return 2;
    }
    window.setPixmap(picture);
    window.show();
    QTimer::singleShot(0, [&window] {
        window.repaint();
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        window.close();
    });
    return application.exec();
}
