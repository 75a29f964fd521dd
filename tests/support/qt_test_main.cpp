// Entry point of the Qt test programs: the QApplication must exist before any widget, and
// the offscreen platform lets the tests run without a display.
//
// CTest gives a discovered test one environment variable only (the others of a list are lost
// on the way), so a test's settings come as one: KOLVFE_TEST_ENVIRONMENT holds NAME=VALUE
// pairs separated by "|", set here before the application reads them.
#include <QApplication>
#include <QByteArrayList>

#include <gtest/gtest.h>

#include <ctime>

namespace {

void setTestEnvironment()
{
    for (const QByteArray& pair : qgetenv("KOLVFE_TEST_ENVIRONMENT").split('|')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            qputenv(pair.left(equals).constData(), pair.mid(equals + 1));
    }
    tzset();
}

}  // namespace

int main(int argc, char** argv)
{
    setTestEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
