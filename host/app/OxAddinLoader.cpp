/*
 * Resolves the two entry points of a library and keeps in `m_bInitialized` whether the exit call
 * is still owed. Load sets it, UnInitialize clears it, and Unload goes through UnInitialize before
 * it unloads the code, so each successful start is matched by at most one exit call.
 */
#include "OxAddinLoader.h"

#include <QFileInfo>

namespace ox
{

OxAddinLoader::OxAddinLoader(const QString& libraryPath) : m_library(libraryPath) {}

OxAddinLoader::~OxAddinLoader()
{
    Unload();
}

bool OxAddinLoader::Exists() const
{
    return QFileInfo(m_library.fileName()).isFile();
}

bool OxAddinLoader::Load(QString& message)
{
    if (m_bInitialized)
        return true;
    if (!Exists())
    {
        message =
            QString::fromUtf8("没有找到明细表模块 %1，程序在没有它的情况下启动").arg(m_library.fileName());
        return false;
    }
    if (!m_library.load())
    {
        message = QString::fromUtf8("明细表模块无法加载：%1").arg(m_library.errorString());
        return false;
    }
    auto initialize = reinterpret_cast<EntryPoint>(m_library.resolve("InitializeAddin"));
    m_unInitialize = reinterpret_cast<EntryPoint>(m_library.resolve("UnInitializeAddin"));
    if (!initialize || !m_unInitialize)
    {
        message = QString::fromUtf8("明细表模块缺少入口函数 InitializeAddin/UnInitializeAddin");
        // The pointer leads into the library and must not outlive its unloading.
        m_unInitialize = nullptr;
        m_library.unload();
        return false;
    }
    initialize();
    m_bInitialized = true;
    message = QString::fromUtf8("已加载明细表模块 %1").arg(m_library.fileName());
    return true;
}

void OxAddinLoader::UnInitialize()
{
    if (!m_bInitialized)
        return;
    // Cleared before the call, so a nested call returns at once.
    m_bInitialized = false;
    m_unInitialize();
}

void OxAddinLoader::Unload()
{
    UnInitialize();
    if (m_library.isLoaded())
        m_library.unload();
    m_unInitialize = nullptr;
}

} // namespace ox
