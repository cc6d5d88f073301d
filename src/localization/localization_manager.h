#pragma once

#include <functional>

#include <QString>

#include "base/date_time.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "localization/csv_localisation_provider.h"
#include "localization/localized_fonts_info.h"

class RichText;

// Translates keys into the device's language, out of the tables in the main package. Until Init, and where there is
// no manager at all, every key is its own translation.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr const char* LocalizationResource = "PMG/5/localized_data";
    static constexpr const char* LocalizationContent = "PMG/5/main_content";

    // `deviceLanguage` gives a code such as "pt_BR", and is asked anew for every load.
    explicit LocalizationManager(std::function<QString()> deviceLanguage);

    // Loads the interface texts and the picture names. The package must be open.
    static void Init();
    // Loads every table again, as after a content update. The fonts stay.
    static void ReInit();
    static bool IsInited() { return HasInstance() && Instance()._provider.IsLoaded(); }
    // Merges a further table over the others. False before Init, and when it is already merged.
    static bool AddLocalizationSource(const QString& tableName);

    // A key without a translation comes back as it is.
    static QString GetTranslation(const QString& key);
    static bool HasTranslation(const QString& key);
    // The name of a picture. One that has none of its own borrows that of the same subject at another size.
    static QString GetTranslationForContent(const QString& key);
    // "Dec 26", in the order of the current language.
    static QString GetShortDate(DateTime day);
    // Turns the translators' <o> and <g> into orange and green.
    static QString GetTagsProcessed(QString text);
    // Gives a label that is set in a base font the current language's stand-in for it.
    static void UpdateFontIfNeeded(RichText* label);

    // The language code that was loaded, or the device's before Init.
    static QString CurrentLocalizationKey();
    // The heading of the table column in use; empty before Init.
    static QString CurrentLocalizationId() { return Instance()._provider.LocalizationId(); }
    static QString GetDeviceLocalization();

    // Raised after every load.
    Signal<> LocalizationChanged;

private:
    std::function<QString()> _deviceLanguage;
    CsvLocalisationProvider _provider;
    LocalizedFontsInfo _fonts;
    const LocalizedFontsInfo::FontSet* _currentFontSet = nullptr;
};
