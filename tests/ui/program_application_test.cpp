// The program's own application object, made by this test's own main as the program makes it.
#include "support/test_environment.h"

#include "dataset/dataset_error.h"
#include "errorlog/error_log.h"
#include "shell/program_application.h"
#include "texts/main_window_texts.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace kvr::test {
namespace {

struct ShownBox
{
    QString title;
    QString text;
};

class ProgramApplicationTest : public ::testing::Test
{
protected:
    // Closes the next message box once it is up and notes what it showed.
    void closeNextBox()
    {
        QTimer::singleShot(0, &boxCloser, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxes.append({box->windowTitle(), box->text()});
            box->accept();
        });
    }

    QList<ShownBox> boxes;
    QObject boxCloser; // a box never shown is not answered in a later test
};

// A window whose first key press fails as a table refusing an edit does.
class FailingWindow : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        if (++keys == 1)
            throw DatasetError(QStringLiteral("CDSet_Kelvaro: Dataset not in edit or insert mode"));
    }
};

TEST_F(ProgramApplicationTest, ADatasetErrorFromAnEventHandlerIsShownAndTheProgramGoesOn)
{
    FailingWindow window;
    window.show();
    closeNextBox();
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.keys, 2);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.at(0).title, mainWindowTexts().windowCaption);
    EXPECT_EQ(boxes.at(0).text,
              QStringLiteral("CDSet_Kelvaro: Dataset not in edit or insert mode"));
}

// The lines of each record of the error log in `folder`, without their time stamps.
QStringList loggedLines(const QTemporaryDir& folder)
{
    QFile log(folder.filePath(QString::fromLatin1(kErrorLogFileName)));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) {
        return line.isEmpty() || line.startsWith(QLatin1String("Error Time Stamp: "));
    });
    return lines;
}

// Anything else than the program's own errors is a fault: it is logged with the event it met as
// well as shown, and the events after it are handled as if nothing had happened.
TEST_F(ProgramApplicationTest, AnyExceptionFromAnEventHandlerIsShownLoggedAndTheLoopGoesOn)
{
    struct NotAnException
    {};
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        QString shown;
        QStringList logged;
    };
    const Case cases[] = {
        {"standard",
         [] { throw std::out_of_range("no such row"); },
         QStringLiteral("no such row"),
         {QStringLiteral("Error Class: std::out_of_range"),
          QStringLiteral("Error Message: no such row"),
          QStringLiteral("Error String:  Timer to QTimer")}},
        {"unknown",
         [] { throw NotAnException(); },
         QStringLiteral("An error of unknown kind"),
         {QStringLiteral("Error String:  Timer to QTimer: An error of unknown kind")}},
    };
    for (const Case& c : cases) {
        QTemporaryDir logFolder;
        static_cast<ProgramApplication*>(QCoreApplication::instance())
            ->setErrorLogFolder(logFolder.path());
        boxes.clear();
        QTimer failing;
        failing.setSingleShot(true);
        QObject::connect(&failing, &QTimer::timeout, [&] {
            closeNextBox();
            c.raise();
        });
        bool later = false;
        failing.start(0);
        QTimer::singleShot(0, [&later] { later = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return later && !boxes.isEmpty(); })) << c.name;
        ASSERT_EQ(boxes.size(), 1) << c.name;
        EXPECT_EQ(boxes.at(0).title, mainWindowTexts().windowCaption) << c.name;
        EXPECT_EQ(boxes.at(0).text, c.shown) << c.name;
        EXPECT_EQ(loggedLines(logFolder), c.logged) << c.name;
    }
}

TEST_F(ProgramApplicationTest, ADatasetErrorFromATimerIsShownAndTheLoopGoesOn)
{
    bool later = false;
    QTimer::singleShot(0, [] { throw DatasetError(QStringLiteral("timer")); });
    QTimer::singleShot(0, [&later] { later = true; });
    closeNextBox();
    ASSERT_TRUE(QTest::qWaitFor([&later] { return later; })) << "the loop stopped at the error";
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.at(0).text, QStringLiteral("timer"));
}

TEST_F(ProgramApplicationTest, LogsWhatEachMessageBoxSaysWhenAskedTo)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (QLatin1String(context.category) == QLatin1String("kvr.boxes"))
                logged << message;
        });
    closeNextBox();
    QMessageBox::information(nullptr, QString(), QStringLiteral("unseen"));
    QLoggingCategory::setFilterRules(QStringLiteral("kvr.boxes.info=true"));
    closeNextBox();
    QMessageBox::information(nullptr, QString(), QStringLiteral("Password\nerrata"));
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, QStringList{QStringLiteral("message box: Password errata")});
}

// Qt appends a display name, when there is one, to the caption of every window.
TEST(ProgramApplication, NamesNoDisplayNameThatWindowCaptionsWouldCarry)
{
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KVR for (Q9Z SERIES)"));
}

} // namespace
} // namespace kvr::test

int main(int argc, char** argv)
{
    kvr::test::isolateUserFolders();
    kvr::ProgramApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
