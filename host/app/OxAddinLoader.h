#pragma once

#include <QLibrary>
#include <QString>

namespace ox
{

// Loads an add-in library and calls its InitializeAddin; at the end UnInitializeAddin, then
// the library is unloaded. Objects the add-in handed to documents live in its code, so the
// host closes its documents between the two.
class OxAddinLoader
{
public:
    explicit OxAddinLoader(const QString& libraryPath);
    ~OxAddinLoader();

    // False with the reason when the library is missing, does not load or lacks an entry point.
    bool Load(QString& message);
    void UnInitialize();
    // UnInitialize if still needed, then unload.
    void Unload();
    bool IsLoaded() const { return m_library.isLoaded(); }
    bool Exists() const;

private:
    using EntryPoint = void (*)();

    QLibrary m_library;
    EntryPoint m_unInitialize = nullptr;
    bool m_bInitialized = false;
};

} // namespace ox
