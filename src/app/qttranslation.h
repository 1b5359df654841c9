#pragma once

#include <QString>

class QTranslator;

// Qt's own texts (file, colour, font and print dialogs, standard buttons,
// Qt's file error reasons) in the interface language: qtbase_ru for Russian
// (0), qtbase_uk for Ukrainian (1); empty for any other language.
QString QtTranslationName(int language);

// Loads the translation of the language from Qt's translations folder or a
// "translations" folder next to the program and installs it in the
// application. Null when there is none to load (Qt then speaks English).
QTranslator *InstallQtTranslation(int language);
