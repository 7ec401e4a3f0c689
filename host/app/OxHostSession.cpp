/*
 * Builds and tears down one run of the application around a single main window. The constructor
 * routes developer warnings to the window, hands the platform its filter and providers and starts
 * the usage log; the add-in is loaded later, by LoadAddin. The providers and the warning sink
 * depend on raw pointers to this object's members or its window, so the destructor detaches them
 * before the window goes. Shutdown runs first there, and a flag lets it be called earlier without
 * repeating its steps.
 */
#include "OxHostSession.h"

#include "DebugMessageMgr.h"
#include "FilePathManager.h"
#include "IDocumentManager.h"
#include "InteractivePicker.h"
#include "OxElementViewPickerProvider.h"
#include "OxHostMainWindow.h"
#include "OxParameterGroupsFilter.h"
#include "OxWorkingCopy.h"
#include "PexClientUtil.h"
#include "Platform.h"
#include "RegisterSheetControls.h"
#include "UiCommonDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace ox
{
namespace
{

QString AddinPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("libOxUiDetailList.so");
}

QString WarningText(const tolv::DebugWarning& warning)
{
    // Gives "file:line: function: message", such as "a.cpp:12: Load: no table". Function and
    // message go in through one arg call, so a "%4" inside the function name is not replaced by
    // the message.
    return QString("%1:%2: %3: %4")
        .arg(QString::fromStdString(warning.file))
        .arg(warning.line)
        .arg(QString::fromStdString(warning.function), QString::fromStdWString(warning.message));
}

} // namespace

OxHostSession::OxHostSession() : m_pWindow(std::make_unique<OxHostMainWindow>()), m_addin(AddinPath())
{
    OxHostMainWindow* pWindow = m_pWindow.get();
    tolv::DebugMessageMgr::GetDebugMessageMgr()->SetSink(
        [pWindow](const tolv::DebugWarning& warning)
        {
            const QString text = WarningText(warning);
            std::fprintf(stderr, "developer warning: %s\n", text.toUtf8().constData());
            pWindow->ShowMessage(QString::fromUtf8("开发者警告：") + text);
        });
    tolv::Platform::GetPlatform()->SetParameterGroupsFilter(
        tolv::OwnerPtr<tolv::IParameterGroupsFilter>(new OxParameterGroupsFilter()));
    // The add-in finds its spreadsheet control by class identifier.
    oxsheet::RegisterSheetControls();
    InstallProviders();
    StartUsageLog();
}

OxHostSession::~OxHostSession()
{
    // Runs while the providers and the sink are still installed, so closing the model and
    // unloading can still use them.
    Shutdown();
    UninstallProviders();
    tolv::DebugMessageMgr::GetDebugMessageMgr()->SetSink(nullptr);
    m_pWindow.reset();
}

void OxHostSession::InstallProviders()
{
    tolv::UiCommonDialog::SetProvider(&m_dialogProvider);
    tolv::IProgressReporterProvider::SetProvider(&m_progressProvider);
    OxHostMainWindow* pWindow = m_pWindow.get();
    m_pPickerProvider = std::make_unique<OxElementViewPickerProvider>(pWindow->GetElementView(), [pWindow]()
                                                                      { pWindow->ShowElementView(); });
    tolv::InteractivePicker::SetProvider(m_pPickerProvider.get());
}

void OxHostSession::UninstallProviders()
{
    tolv::InteractivePicker::SetProvider(nullptr);
    tolv::IProgressReporterProvider::SetProvider(nullptr);
    tolv::UiCommonDialog::SetProvider(nullptr);
}

void OxHostSession::StartUsageLog()
{
    const QString folder =
        QString::fromStdWString(tolv::FilePathManager::Get()->GetLogsFolderPath().GetFullPath());
    if (folder.isEmpty() || !QDir().mkpath(folder))
    {
        m_pWindow->ShowMessage(QString::fromUtf8("没有日志文件夹，使用记录不写入文件"));
        return;
    }
    pex::PexClientUtil::SetLogFilePath(QDir(folder).filePath("usage.log").toStdWString());
}

bool OxHostSession::LoadAddin()
{
    QString message;
    const bool loaded = m_addin.Load(message);
    m_pWindow->ShowMessage(message);
    return loaded;
}

QString OxHostSession::ChooseStartModel(const QString& namedModel, const QString& samplePath,
                                        QString& errorMessage)
{
    if (namedModel.isEmpty())
        return OxWorkingCopy::Prepare(samplePath, errorMessage);
    // A named model that is missing is an error; the sample is not opened in its place. A folder
    // of that name fails too, since isFile is false for it.
    if (!QFileInfo(namedModel).isFile())
    {
        errorMessage = QString::fromUtf8("模型文件不存在：%1").arg(namedModel);
        return QString();
    }
    return namedModel;
}

bool OxHostSession::OpenStartModel(const QString& namedModel, const QString& samplePath)
{
    QString errorMessage;
    const QString path = ChooseStartModel(namedModel, samplePath, errorMessage);
    if (path.isEmpty())
    {
        m_pWindow->ShowMessage(errorMessage);
        return false;
    }
    return m_pWindow->OpenModel(path);
}

void OxHostSession::Shutdown()
{
    if (m_bShutDown)
        return;
    // Set before the steps, so a call made while they run returns at once.
    m_bShutDown = true;
    m_addin.UnInitialize();
    m_pWindow->CloseModel();
    tolv::IDocumentManager::Get()->CloseAllDocuments();
    // The module stays loaded until the documents are closed, since they can hold objects whose
    // code lives in it.
    m_addin.Unload();
}

} // namespace ox
