/*
 * Puts static functions in front of one CSV provider and the fonts that go with its language. Init
 * loads the tables, picks the font set and then raises LocalizationChanged; ReInit reloads the
 * tables and raises it again. Translation lookups test IsInited first, so they may be called
 * earlier.
 */
#include "localization/localization_manager.h"

#include "base/format.h"
#include "content/pm_data_loader.h"
#include "engine/items/rich_text.h"
#include "log/d.h"

LocalizationManager::LocalizationManager(std::function<QString()> deviceLanguage)
    : _deviceLanguage(std::move(deviceLanguage)), _provider(LocalizationResource, [](const QString& table) {
          return PMDataLoader::Instance().ResourceLocalization(table);
      }) {}

void LocalizationManager::Init() {
    LocalizationManager& self = Instance();
    self._provider.LoadLocalization(GetDeviceLocalization());
    // Has to follow the load, because Extend refuses a table before it.
    self._provider.Extend(LocalizationContent);
    // The heading is known only after a load. The signal comes last, so that labels updating on it
    // find the new texts and fonts.
    self._currentFontSet = self._fonts.GetSetForLocale(CurrentLocalizationId());
    self.LocalizationChanged.Emit();
}

void LocalizationManager::ReInit() {
    if (!IsInited()) return;
    // The provider remembers its extra tables, so those from AddLocalizationSource are loaded
    // again too.
    Instance()._provider.LoadLocalization(GetDeviceLocalization());
    Instance().LocalizationChanged.Emit();
}

bool LocalizationManager::AddLocalizationSource(const QString& tableName) {
    return IsInited() && !tableName.isEmpty() && Instance()._provider.Extend(tableName);
}

QString LocalizationManager::GetTranslation(const QString& key) {
    return IsInited() && !key.isEmpty() ? Instance()._provider.GetTranslation(key) : key;
}

bool LocalizationManager::HasTranslation(const QString& key) {
    return IsInited() && Instance()._provider.HasKey(key);
}

QString LocalizationManager::GetTranslationForContent(const QString& key) {
    // The part after the first underscore: "20x20_cat" gives "cat", which is then tried as
    // "15x15_cat", "_cat", "10x10_cat" and "20x20_cat", in that order.
    const QString subject = key.section(u'_', 1, 1);
    if (!HasTranslation(key) && !subject.trimmed().isEmpty()) {
        for (const char* prefix : {"15x15_", "_", "10x10_", "20x20_"}) {
            if (HasTranslation(prefix + subject)) return GetTranslation(prefix + subject);
        }
    }
    // Reached with the key's own translation, or with none at all; in that case the provider logs
    // the key and returns it.
    return GetTranslation(key);
}

QString LocalizationManager::GetShortDate(DateTime day) {
    // The pattern gets the day as {0} and the month's name as {1}, so each language sets its own
    // order. December is looked up as "dc_month_12".
    return Format(GetTranslation("dc_short_date"), day.Day(), GetTranslation(Format("dc_month_{0}", day.Month())));
}

QString LocalizationManager::GetTagsProcessed(QString text) {
    return text.replace("<o>", "<color=#FE995C>")
        .replace("</o>", "</color>")
        .replace("<g>", "<color=#2ABD24>")
        .replace("</g>", "</color>");
}

void LocalizationManager::UpdateFontIfNeeded(RichText* label) {
    if (!HasInstance() || !Instance()._currentFontSet) return;
    // The whole family list must equal a base variant, so a label in some other font keeps it. The
    // same index is then read from the current set, which must have at least as many variants as
    // the base set.
    const qsizetype variant = Instance()._fonts.BaseSet().fontVariant.indexOf(label->FontFamilies());
    if (variant >= 0) label->SetFontFamilies(Instance()._currentFontSet->fontVariant.at(variant));
}

QString LocalizationManager::CurrentLocalizationKey() {
    return IsInited() ? Instance()._provider.CurrentLocalization() : GetDeviceLocalization();
}

QString LocalizationManager::GetDeviceLocalization() {
    // Needs an existing manager, as the language function belongs to it.
    const QString code = Instance()._deviceLanguage();
    D::Log(D::Tag::Modules, Format("GetLanguageCode() = {0};", code));
    return code;
}
