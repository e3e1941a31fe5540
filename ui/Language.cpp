#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString ProgramTitle()
{
    // The same text as the title the build names (ProgramInfo.h), here so
    // that it can be translated.
    return QCoreApplication::translate("Program", "Enigma und Rivest-Schema");
}

namespace {

Language g_language = Language::German;

// The translators live as long as the program; only one language's are
// installed at a time.
QTranslator& ProgramEnglish()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/enigma-rivest_en.qm"));
    Q_UNUSED(loaded);
    return translator;
}

QTranslator& QtGerman()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Q_UNUSED(loaded);
    return translator;
}

} // namespace

Language ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("de"))
            return Language::German;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::German;
}

void UseLanguage(Language language)
{
    g_language = language;
    QCoreApplication::removeTranslator(&ProgramEnglish());
    QCoreApplication::removeTranslator(&QtGerman());
    if (language == Language::English) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCoreApplication::installTranslator(&ProgramEnglish());
    } else {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Qt's own German texts: the dialogs' "Abbrechen", the command
        // line's "Aufruf:" and "Optionen:".
        QCoreApplication::installTranslator(&QtGerman());
    }
}

Language CurrentLanguage()
{
    return g_language;
}

