#pragma once

#include <QString>
#include <QTranslator>

namespace ox
{

// Qt's own texts (the standard buttons, the file dialogs, the text fields' context menus) in
// the application's language, from Qt's translation catalogues, while this object lives.
// Without a catalogue for the language, or for a text, Qt keeps its English.
class OxQtTranslations
{
public:
    // The language of the application's texts: the module's are Chinese.
    static constexpr const char* UiLanguage = "zh_CN";

    explicit OxQtTranslations(const QString& language = QString::fromLatin1(UiLanguage));
    ~OxQtTranslations();
    OxQtTranslations(const OxQtTranslations&) = delete;
    OxQtTranslations& operator=(const OxQtTranslations&) = delete;

    // False when Qt has no catalogue for the language.
    bool IsInstalled() const { return m_bInstalled; }

private:
    QTranslator m_translator;
    bool m_bInstalled = false;
};

} // namespace ox
