#include "OxQtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ox
{

OxQtTranslations::OxQtTranslations(const QString& language)
{
    // "qt_<language>" brings the catalogues of every Qt module it depends on.
    m_bInstalled =
        m_translator.load("qt_" + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&m_translator);
}

OxQtTranslations::~OxQtTranslations()
{
    if (m_bInstalled)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace ox
