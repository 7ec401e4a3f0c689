#pragma once

#include <QApplication>

namespace oxbench
{

// The one application object of a benchmark that drives widgets; without a display the
// widgets are drawn offscreen.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
}

} // namespace oxbench
