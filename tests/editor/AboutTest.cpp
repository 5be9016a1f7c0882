// The About window: shown modally by "About", closed by OK, Enter or its
// close box, and its banner opening the README beside the program through
// the desktop's URL handler. The welcome window is never shown. The texts
// name this project only.
#include "GuiTest.h"

#include "core/FilePaths.h"
#include "ui/OpenUrl.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "windows/Banner.h"
#include "windows/Disclaimer.h"
#include "windows/Taboutfrm.h"
#include "windows/Tmain.h"
#include "windows/Twelcomefrm.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

// For each test, URL opening goes to a recorder so banner clicks are counted instead of opening
// anything.
class AboutTest : public WindowsTest {
protected:
    AboutTest()
    {
        // The handler returned here is restored in the destructor, so the next test gets the
        // previous handler back.
        previousHandler = SetUrlHandler([this](const QUrl& url) { opened.push_back(url); });
    }
    ~AboutTest() override { SetUrlHandler(previousHandler); }

    // Shows the About window with `show`, runs `act` while it is up, and
    // expects `act` to have closed it.
    static void WhileShown(const std::function<void()>& show, const std::function<void()>& act)
    {
        bool ran = false;
        // The check after show() expects this callback to have run while the modal window was up.
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal, aboutfrm);
            act();
            ran = true;
            if (aboutfrm->isVisible()) {
                ADD_FAILURE() << "the About window is still open";
                // Closing it here lets show() return even when act failed to close it.
                aboutfrm->close();
            }
        });
        show();
        EXPECT_TRUE(ran);
        // No modal window may be left behind.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // findChildren searches recursively, so labels inside nested widgets count too.
    static QList<QLabel*> Labels(QWidget* window) { return window->findChildren<QLabel*>(); }

    std::vector<QUrl> opened;
    UrlHandler previousHandler;
};

} // namespace

TEST_F(AboutTest, AboutIsShownModallyAndOkEnterAndTheCloseBoxCloseIt)
{
    struct Way {
        const char* name;
        std::function<void()> take;
    };
    const Way shows[] = {
        {"tool button", [] { QTest::mouseClick(main->ToolButton19, Qt::LeftButton); }},
        {"menu item", [] { main->About1->trigger(); }},
    };
    const Way closes[] = {
        {"OK", [] { QTest::mouseClick(aboutfrm->Button1, Qt::LeftButton); }},
        {"Enter", [] { QTest::keyClick(aboutfrm, Qt::Key_Return); }},
        {"close box", [] { aboutfrm->close(); }},
    };
    // Two ways to open times three ways to close gives six rounds, each opening and closing the
    // window once.
    for (const Way& show : shows)
        for (const Way& close : closes) {
            SCOPED_TRACE(std::string(show.name) + ", " + close.name);
            WhileShown(show.take, [&] {
                EXPECT_EQ(aboutfrm->Caption(), "About");
                EXPECT_EQ(aboutfrm->size(), QSize(503, 271));
                close.take();
            });
        }
    // None of the opening or closing ways may open a URL.
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutTest, EveryButtonPressedOnTheBannerOpensTheReadmeOnceAndTheWindowStays)
{
    EXPECT_EQ(aboutfrm->Image1->size(), QSize(kBannerWidth, kBannerHeight));
    EXPECT_EQ(aboutfrm->Image1->cursor().shape(), Qt::PointingHandCursor);
    const QUrl readme = QUrl::fromLocalFile(QString::fromStdString(ProgramDirectory() + "/README.md"));
    // An assertion, because the click checks below mean nothing if the README is not beside the
    // program.
    ASSERT_TRUE(FileExists(readme.toLocalFile().toStdString())) << "the README is installed beside the program";

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        opened.clear();
        WhileShown([] { main->About1->trigger(); }, [&] {
            // The point (250, 20) lies inside the banner.
            QTest::mouseClick(aboutfrm->Image1, button, {}, QPoint(250, 20));
            EXPECT_EQ(opened, std::vector<QUrl>{readme});
            EXPECT_TRUE(aboutfrm->isVisible());
            // A click beside the banner opens nothing.
            QTest::mouseClick(aboutfrm->Label5, button);
            // The count stays at the single banner click.
            EXPECT_EQ(opened.size(), 1u);
            // Closed by hand, because a banner click leaves the window open.
            aboutfrm->close();
        });
    }
}

TEST_F(AboutTest, TheWelcomeWindowIsNeverShown)
{
    // Pending events are handled first, so a deferred show would have happened by now.
    QApplication::processEvents();
    EXPECT_FALSE(welcomefrm->isVisible());
    EXPECT_EQ(welcomefrm->size(), QSize(502, 220));
    EXPECT_NE(welcomefrm->Caption().find("Marlinde 1.0"), std::string::npos);
    // No control of the welcome window is a TImage.
    for (QWidget* control : welcomefrm->findChildren<QWidget*>()) EXPECT_EQ(dynamic_cast<TImage*>(control), nullptr);
    // Button1 must be the only push button.
    EXPECT_EQ(welcomefrm->findChildren<QPushButton*>(), QList<QPushButton*>{welcomefrm->Button1});
}

TEST_F(AboutTest, TheTextsNameTheProjectAndItsReadmeOnly)
{
    EXPECT_EQ(aboutfrm->Label2->text(), "Marlinde 1.0");
    EXPECT_TRUE(aboutfrm->Label2->font().bold());
    for (QLabel* authors : {aboutfrm->Label3, welcomefrm->Label3}) {
        EXPECT_TRUE(authors->text().contains("the Marlinde developers"));
        EXPECT_TRUE(authors->text().contains("2026"));
    }
    EXPECT_TRUE(aboutfrm->Label4->text().startsWith("Mail : "));
    // The welcome window shows the same text without the "Mail : " prefix.
    EXPECT_EQ("Mail : " + welcomefrm->Label4->text(), aboutfrm->Label4->text());
    EXPECT_TRUE(welcomefrm->Label4->text().contains("README"));
    EXPECT_EQ(aboutfrm->Label1->text(), "Click to visit :");
    EXPECT_EQ(welcomefrm->Label1->text(), "Click to visit :");
    // Cast to QWidget* so both windows fit one initializer list.
    for (QWidget* window : {static_cast<QWidget*>(aboutfrm), static_cast<QWidget*>(welcomefrm)})
        for (const QLabel* label : Labels(window)) {
            SCOPED_TRACE(label->text().toStdString());
            // No label may carry a mail address or a web link.
            EXPECT_FALSE(label->text().contains('@'));
            EXPECT_FALSE(label->text().contains("http", Qt::CaseInsensitive));
            EXPECT_FALSE(label->text().contains("www", Qt::CaseInsensitive));
        }
}
