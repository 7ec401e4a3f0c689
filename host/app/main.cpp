#include "OxHostMainWindow.h"
#include "OxHostSession.h"
#include "OxSmokeRunner.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace
{

// The sample building of the source tree this executable was built from.
const char kDefaultModelPath[] = OX_DEFAULT_MODEL_PATH;
constexpr int kScreenshotDelayMs = 1500;

struct Options
{
    bool smoke = false;
    QString screenshotPath;
    QString exportFolder;
    QString modelPath;
};

bool WantsSmoke(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--smoke")
            return true;
    return false;
}

Options ParseOptions(const QApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8("建筑模型与明细表"));
    parser.addHelpOption();
    parser.addOption(
        {"smoke", "Check the start-up without a window: open MODEL, run the list commands, save, reopen."});
    parser.addOption({"export-dir", "With --smoke: export each list made into DIR, from its viewer.", "DIR"});
    parser.addOption({"screenshot", "Save a picture of the window to FILE and quit.", "FILE"});
    parser.addPositionalArgument("MODEL", "The model file to open (default: the sample building).");
    parser.process(app);
    Options options;
    options.smoke = parser.isSet("smoke");
    options.screenshotPath = parser.value("screenshot");
    options.exportFolder = parser.value("export-dir");
    const QStringList positional = parser.positionalArguments();
    options.modelPath = positional.isEmpty() ? QString::fromUtf8(kDefaultModelPath) : positional.first();
    return options;
}

void SaveScreenshotLater(ox::OxHostMainWindow* pWindow, const QString& path)
{
    QTimer::singleShot(kScreenshotDelayMs, pWindow,
                       [pWindow, path]()
                       {
                           if (!pWindow->grab().save(path, "PNG"))
                               std::fprintf(stderr, "oxhost: could not write %s\n",
                                            path.toUtf8().constData());
                           QApplication::quit();
                       });
}

} // namespace

int main(int argc, char** argv)
{
    // A write beyond the file-size limit fails with "File too large" and is reported like a
    // full disk, instead of ending the application with the user's work unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // The check runs on machines without a display.
    if (WantsSmoke(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("oxhost");
    const Options options = ParseOptions(app);

    ox::OxHostSession session;
    if (options.smoke)
        return ox::OxSmokeRunner(session, options.exportFolder).Run(options.modelPath);

    ox::OxHostMainWindow* pWindow = session.GetMainWindow();
    session.LoadAddin();
    if (QFileInfo(options.modelPath).isFile())
        pWindow->OpenModel(options.modelPath);
    else
        pWindow->ShowMessage(QString::fromUtf8("模型文件不存在：%1").arg(options.modelPath));
    pWindow->show();
    if (!options.screenshotPath.isEmpty())
        SaveScreenshotLater(pWindow, options.screenshotPath);
    const int result = app.exec();
    session.Shutdown();
    return result;
}
