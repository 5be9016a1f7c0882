/*
 * Shared scaffolding for the GUI tests: one application object created lazily and kept for the
 * rest of the process, helpers that wait on the event loop with a time limit, and a fixture that
 * builds the program's forms before each test and tears them down afterwards. WindowsTest's
 * constructor calls EnsureApplication before CreateForms, because no widget may exist before the
 * application object. WhenModal and RunsUntilTheProgramEnds depend on timers, which fire only
 * inside an event loop that the caller or exec provides.
 */
#include "GuiTest.h"

#include "ui/TApplication.h"
#include "windows/Forms.h"
#include "windows/Tmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

void EnsureApplication()
{
    // Created once per process; every later call returns at once.
    if (QApplication::instance()) return;
    // The toolkit's file dialogs keep their state in the user's settings,
    // in a folder it settles on once per process: here one of the test
    // program's own, gone with it.
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because the application object keeps using argc and argv after construction.
    static int argc = 1;
    static char name[] = "Marlinde";
    static char* argv[] = {name, nullptr};
    new TApplication(argc, argv);
}

void WhenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    // Polls every 10 ms; either a visible modal window or 5000 ms elapsed stops and deletes the
    // timer, so act runs at most once.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (clock->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window came up";
        }
    });
    timer->start();
}

bool RunsUntilTheProgramEnds(std::function<void()> during)
{
    bool timedOut = false;
    // Both timers belong to context, which dies on return, so neither can fire in a later loop.
    QObject context;
    QTimer::singleShot(0, &context, std::move(during));
    // Exiting with 1 and setting timedOut makes a loop ended by the time limit report false.
    QTimer::singleShot(5000, &context, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    const int result = QApplication::exec();
    return result == 0 && !timedOut;
}

void SaveScreenshot(const std::string& name)
{
    const QString folder = qEnvironmentVariable("MARLINDE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QTest::qWait(200);   // let the windows paint
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + QString::fromStdString(name) + ".png");
}

TestDialogs::TestDialogs()
    : ScriptedDialogs([](const std::string& problem) { ADD_FAILURE() << problem; })
{
}

WindowsTest::WindowsTest()
{
    EnsureApplication();
    Marlinde::CreateForms();
    Marlinde::main->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Marlinde::main));
    QApplication::processEvents();
}

WindowsTest::~WindowsTest()
{
    Marlinde::DestroyForms();
    QApplication::processEvents();
}

QWindow* WindowsTest::MainWindow() const
{
    return Marlinde::main->windowHandle();
}

QPoint WindowsTest::InMain(const QWidget* widget, QPoint at)
{
    return widget->mapTo(Marlinde::main, at);
}
