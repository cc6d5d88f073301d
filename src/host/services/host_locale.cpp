/*
 * Reads locale names from the environment and reduces them to a table's language code and a
 * weekday number.
 */
#include "host/services/host_locale.h"

#include <QLocale>

namespace {

// The first variable that is not empty wins, LC_ALL before the category before LANG.
QLocale LocaleFor(const QProcessEnvironment& environment, const QString& category) {
    for (const QString& variable : {QString("LC_ALL"), category, QString("LANG")})
        if (const QString name = environment.value(variable); !name.isEmpty()) return QLocale(name);
    return QLocale::c();
}

} // namespace

QString HostLocale::LanguageCode(const QProcessEnvironment& environment) {
    QLocale locale = LocaleFor(environment, "LC_MESSAGES");
    // The C locale settles it before LANGUAGE is looked at.
    if (locale.language() == QLocale::C) return "en";
    // Only the first entry counts, "de" in "de:fr", and a name that Qt does not know is passed
    // over.
    if (const QString preferred = environment.value("LANGUAGE").section(':', 0, 0); !preferred.isEmpty())
        if (const QLocale chosen(preferred); chosen.language() != QLocale::C) locale = chosen;

    // Elsewhere the region is left out: a table would match it loosely, and give Portugal the Brazilian column.
    if (locale.language() == QLocale::Chinese) return locale.script() == QLocale::TraditionalHanScript ? "zh_TW" : "zh";
    if (locale.language() == QLocale::Portuguese && locale.territory() == QLocale::Brazil) return "pt_BR";
    return QLocale::languageToCode(locale.language());
}

int HostLocale::FirstWeekday(const QProcessEnvironment& environment) {
    // Qt counts Monday as 1 to Sunday as 7, so only Sunday changes, to 0.
    return LocaleFor(environment, "LC_TIME").firstDayOfWeek() % 7;
}
