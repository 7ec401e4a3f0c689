/*
 * Starts the application either with its main window or as a windowless check whose result becomes
 * the exit code. The raw arguments are scanned before QApplication exists, to pick the platform,
 * and parsed in full afterwards into one Options value that steers the rest. Both routes use one
 * session: the check hands it to the runner, while the window route loads the add-in, opens the
 * start model and shuts the session down after the event loop.
 */
#include "OxHostMainWindow.h"
#include "OxHostSession.h"
#include "OxQtTranslations.h"
#include "OxSmokeRunner.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace
{

// The sample building of the source tree this executable was built from; oxhost opens a working
// copy of it, never the sample itself.
const char kDefaultModelPath[] = OX_DEFAULT_MODEL_PATH;
constexpr int kScreenshotDelayMs = 1500;

struct Options
{
    bool smoke = false;
    QString screenshotPath;
    QString exportFolder;
    QString modelPath;
};

// Reads the raw arguments because the platform plugin is picked while QApplication is constructed,
// before ParseOptions can run. Only the exact text --smoke matches.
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
    parser.addPositionalArgument(
        "MODEL",
        "The model file to open (default: a working copy of the sample building in the user's data folder).");
    // Ends the process itself for --help or an unknown option, so the code below sees only
    // arguments that parsed.
    parser.process(app);
    Options options;
    options.smoke = parser.isSet("smoke");
    options.screenshotPath = parser.value("screenshot");
    options.exportFolder = parser.value("export-dir");
    const QStringList positional = parser.positionalArguments();
    options.modelPath = positional.isEmpty() ? QString() : positional.first();
    return options;
}

void SaveScreenshotLater(ox::OxHostMainWindow* pWindow, const QString& path)
{
    // The window is the timer's context object: if it is destroyed first, the lambda is never
    // called with a dangling pointer.
    QTimer::singleShot(kScreenshotDelayMs, pWindow,
                       [pWindow, path]()
                       {
                           if (!pWindow->grab().save(path, "PNG"))
                               std::fprintf(stderr, "oxhost: could not write %s\n",
                                            path.toUtf8().constData());
                           // Quits after a failed save too, so a screenshot run ends by itself.
                           QApplication::quit();
                       });
}

int RunSmoke(ox::OxHostSession& session, const Options& options, const QString& samplePath)
{
    QString errorMessage;
    const QString modelPath =
        ox::OxHostSession::ChooseStartModel(options.modelPath, samplePath, errorMessage);
    // An empty path means no model could be chosen; the check then returns 1 before a runner is
    // created.
    if (modelPath.isEmpty())
    {
        std::fprintf(stderr, "oxhost: %s\n", errorMessage.toUtf8().constData());
        return 1;
    }
    return ox::OxSmokeRunner(session, options.exportFolder).Run(modelPath);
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
    const ox::OxQtTranslations qtTranslations;
    const Options options = ParseOptions(app);

    const QString samplePath = QString::fromUtf8(kDefaultModelPath);
    // Declared after the QApplication and the translations, so it is destroyed before them on
    // either return.
    ox::OxHostSession session;
    if (options.smoke)
        return RunSmoke(session, options, samplePath);

    ox::OxHostMainWindow* pWindow = session.GetMainWindow();
    session.LoadAddin();
    session.OpenStartModel(options.modelPath, samplePath);
    pWindow->show();
    if (!options.screenshotPath.isEmpty())
        SaveScreenshotLater(pWindow, options.screenshotPath);
    const int result = app.exec();
    session.Shutdown();
    return result;
}
