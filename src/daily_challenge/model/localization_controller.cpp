/*
 * Loads the calendar's texts for one language and looks them up by key. The controller's
 * constructor reduces the device's language code to lower-case letters, lets the provider match it
 * to a file, and reads that file and the default language's file once. Lookups then use only the
 * two tables in memory.
 */
#include "daily_challenge/model/localization_controller.h"

#include "base/json.h"
#include "engine/io/files.h"
#include "log/engine_log.h"

namespace Corvane::DailyChallenge {

const LanguageFile* LocalizationFileDataProvider::Match(const QString& code) const {
    if (code.isEmpty()) return nullptr;
    const LanguageFile* earliestInside = nullptr;
    const LanguageFile* lastAround = nullptr;
    // An equal code ends the search at once. Otherwise a file code inside the wanted one is
    // preferred, the earliest position first: for "zhhant", "zh" at 0 beats "hant" at 2. Failing
    // that, the last file whose code contains the wanted one is used, such as "ptbr" for "pt".
    for (const LanguageFile& file : _files) {
        if (file.LanguageCode == code) return &file;
        if (file.LanguageCode.contains(code)) lastAround = &file;
        const qsizetype position = code.indexOf(file.LanguageCode);
        if (position >= 0 && (!earliestInside || position < code.indexOf(earliestInside->LanguageCode))) {
            earliestInside = &file;
        }
    }
    return earliestInside ? earliestInside : lastAround;
}

QString LocalizationFileDataProvider::ParseLanguageCode(const QString& code) const {
    const LanguageFile* file = Match(code);
    return file ? file->LanguageCode : QString();
}

LocalizationFileDataProvider::LocalizationData LocalizationFileDataProvider::GetLocalization(
    const QString& code) const {
    LocalizationData texts;
    const LanguageFile* file = Match(code.toLower());
    if (!file) return texts;
    // A file that cannot be read or parsed becomes a null Json here instead of an error.
    const Json json = ParseJson(Files::Read(file->File).value_or(QByteArray())).value_or(Json());
    for (const Json& item : JsonMember<Json>(json, "localizationList")) {
        const auto key = JsonMember<QString>(item, "key");
        // The first entry wins when a key is repeated.
        if (!texts.contains(key)) texts[key] = JsonMember<QString>(item, "value");
    }
    return texts;
}

LocalizationController::LocalizationController(const LocalizationFileDataProvider& provider,
                                               LocalizationControllerSettings settings, const QString& languageCode)
    : _settings(std::move(settings)) {
    const QString defaultLanguage = _settings.defaultLanguageCode.toLower();
    _actualLanguage =
        provider.ParseLanguageCode(languageCode.toLower().removeIf([](QChar c) { return !c.isLetter(); }));
    // With no matching file the default language becomes the actual one, and both tables are read
    // from the same code.
    if (_actualLanguage.isEmpty()) _actualLanguage = defaultLanguage;
    _actualLocalization = provider.GetLocalization(_actualLanguage);
    _defaultLocalization = provider.GetLocalization(defaultLanguage);
}

QString LocalizationController::GetValueByKey(const QString& key) const {
    // An empty text counts as missing, so a blank entry in the language file also falls back to
    // the default language.
    if (QString value = _actualLocalization.value(key); !value.isEmpty()) return value;
    if (_settings.logIfValueIsNull) {
        EngineLog::Error("[LocalizationController] Error for key : " + key + ", language : " + _actualLanguage);
    }
    return _defaultLocalization.value(key);
}

} // namespace Corvane::DailyChallenge
