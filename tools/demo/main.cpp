// kolv-demo: makes a demo emulator folder around the stand-in emulator, so that the front end
// can be tried and tested without the real emulator.

#include "demo_arguments.h"
#include "demo_folder.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace kolv::demo;
    const DemoArgumentsResult parsed = parseDemoArguments({argv + 1, argv + argc});
    if (!parsed.arguments) {
        std::fprintf(stderr, "kolv-demo: %s\n%s", parsed.problem.c_str(), kUsage);
        return 2;
    }
    // Pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    const DemoArguments& arguments = *parsed.arguments;
    const std::string standin =
        arguments.standin.value_or(QCoreApplication::applicationDirPath().toStdString()
                                   + (arguments.wine ? "/kolv-standin-win.exe" : "/kolv-standin"));
    const DemoOutcome outcome = makeDemoFolder({arguments.folder, arguments.version, standin});
    for (const std::string& line : outcome.lines)
        std::printf("%s\n", line.c_str());
    if (!outcome.made) {
        std::fprintf(stderr, "kolv-demo: %s\n", outcome.problem.c_str());
        return 1;
    }
    std::printf("Demo emulator folder for version %s ready in %s\n", arguments.version.c_str(),
                arguments.folder.c_str());
    return 0;
}
