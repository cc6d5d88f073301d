/*
 * Once QML has set the properties, joins the translated words and the event's short start date
 * into one text. Without a current event the label keeps the text it has.
 */
#include "events/view/seasonal_event_start_text.h"

#include "events/model/seasonal_event_manager.h"
#include "localization/localization_manager.h"

void SeasonalEventStartText::componentComplete() {
    LocalizedRichText::componentComplete();
    const LiveSeasonalEventPassport* event = SeasonalEventManager::Instance().CurrentEvent();
    if (!event) return;

    const QString words = LocalizationManager::GetTranslation(_textKey);
    const QString start = LocalizationManager::GetShortDate(event->StartDate());
    SetText((_upperCase ? words.toUpper() : words) + (_newLine ? '\n' : ' ') + start);
}
