#pragma once

#include <QProcessEnvironment>

// The player's language and calendar, from the usual environment variables. The locale need not be installed.
namespace HostLocale {

// The code that picks the right column of the translation tables: "de", "pt_BR", "zh" (simplified), "zh_TW".
QString LanguageCode(const QProcessEnvironment& environment);
// 0 is Sunday, 1 Monday.
int FirstWeekday(const QProcessEnvironment& environment);

} // namespace HostLocale
