#pragma once

#include "OxAddinLoader.h"
#include "OxQtDialogProvider.h"
#include "OxQtProgressProvider.h"

#include <QString>

#include <memory>

namespace ox
{

class OxElementViewPickerProvider;
class OxHostMainWindow;

// One run of the application: the window, the Qt providers of the platform's dialogs,
// progress and picking, the developer-warning and usage-log outputs, and the add-in.
class OxHostSession
{
public:
    OxHostSession();
    ~OxHostSession();

    OxHostMainWindow* GetMainWindow() const { return m_pWindow.get(); }
    // Loads the detail-list module beside the executable; says in the output what happened.
    // False when it is missing or does not load.
    bool LoadAddin();
    bool HasAddin() const { return m_addin.Exists(); }
    // The model a start opens: `namedModel` when one was named, else the working copy of
    // `samplePath` (made when missing); empty, with the reason, when there is none.
    static QString ChooseStartModel(const QString& namedModel, const QString& samplePath,
                                    QString& errorMessage);
    // Opens that model in the window; tells the user when there is none or it does not open.
    bool OpenStartModel(const QString& namedModel, const QString& samplePath);
    // Takes the add-in back, closes the model and unloads the add-in, in this order; the
    // destructor does it when it was not done before.
    void Shutdown();

private:
    void InstallProviders();
    void UninstallProviders();
    void StartUsageLog();

    std::unique_ptr<OxHostMainWindow> m_pWindow;
    OxQtDialogProvider m_dialogProvider;
    OxQtProgressProvider m_progressProvider;
    std::unique_ptr<OxElementViewPickerProvider> m_pPickerProvider;
    OxAddinLoader m_addin;
    bool m_bShutDown = false;
};

} // namespace ox
