#pragma once

// The language the program speaks, and its title in it: a leaf that the
// windows read without knowing the application object (Program.h).

#include <QString>
#include <QStringList>

// The program's title, in the language it speaks.
QString ProgramTitle();

// The languages the program speaks: German, its own, and English.
enum class Language { German, English };
// The first of the desktop's user-interface languages (most wanted first,
// as QLocale::uiLanguages() gives them; LANGUAGE=en or LANGUAGE=de sets
// them for one start) that the program speaks; German when none is.
Language ChooseLanguage(const QStringList& uiLanguages);
// Installs the texts of a language: in English the program's translation
// and Qt's own English; in German the program's own texts and Qt's German
// ones ("Abbrechen"). Windows made before keep their texts: tests make them
// anew after switching.
void UseLanguage(Language language);
Language CurrentLanguage();
