/*
 * Turns the JSON listing of events into passports and the controller of the map events. FromJson
 * hands each entry to ReadEvent, which chooses the kind of passport; the smaller readers each fill
 * one struct from one JSON value. Members read with at() are required and throw when absent, while
 * those read with value() or JsonMember have a fallback.
 */
#include "events/model/event_catalog.h"

#include "engine/io/files.h"
#include "events/model/obsolete_seasonal_event_passport.h"

namespace {

// Calls `read` on each element in order; a missing list gives an empty vector.
template <class Read>
auto ReadList(const Json& owner, const char* name, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> list;
    for (const Json& element : owner.value(name, Json::array())) list.push_back(read(element));
    return list;
}

// [year, month, day, hour, minute, second]; what is left off the end is 0.
DateTimeInspector ReadDate(const Json& owner, const char* name) {
    auto parts = owner.value(name, std::vector<int>());
    // Both pads and cuts: [2027, 6, 1] becomes 2027, 6, 1, 0, 0, 0, and a missing date becomes six
    // zeros.
    parts.resize(6);
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

// Units that are left out count as 0, so {"days": 2} is exactly two days and a missing span is
// zero.
TimeSpanInspector ReadSpan(const Json& owner, const char* name) {
    const Json span = owner.value(name, Json::object());
    return {span.value("days", 0), span.value("hours", 0), span.value("minutes", 0), span.value("seconds", 0)};
}

Difficulty ReadDifficulty(const Json& name) {
    static const std::map<QString, Difficulty> byName{{"basic", Difficulty::basic},
                                                      {"easy", Difficulty::easy},
                                                      {"medium", Difficulty::medium},
                                                      {"hard", Difficulty::hard},
                                                      {"expert", Difficulty::expert}};
    // An unknown name throws, so a misspelt difficulty stops the loading and does not turn into
    // some default.
    return byName.at(name.get<QString>());
}

SeasonalEventCard ReadCard(const Json& card) {
    // The fallback for hints is taken from the struct itself, which keeps the default in one
    // place.
    return {.Size = card.value("size", 0),
            .Difficulties = ReadList(card, "difficulties", ReadDifficulty),
            .FinalImage = card.at("image").get<QString>(),
            .GifAnimation = JsonMember<QString>(card, "gif"),
            .HintsCount = card.value("hints", SeasonalEventCard().HintsCount)};
}

SeasonalEventNotification ReadNotification(const Json& note) {
    using enum SeasonalEventNotification::SeasonalEventNotificationType;
    // The type follows from which member is present. If both spans are given, "before_expiration"
    // wins; with neither, the notification fires at the date in "at".
    const auto type = note.contains("before_expiration") ? BeforeExpiration
                      : note.contains("after_start")     ? AfterStart
                                                         : ExactTime;
    // The span and the exact date are both filled whatever the type is; the one that the type does
    // not use is normally absent and so reads as zeros.
    return {.Title = note.at("title").get<QString>(),
            .Body = note.at("body").get<QString>(),
            .Hour = note.value("hour", 0),
            .Minute = note.value("minute", 0),
            .Type = type,
            .TimeInterval = ReadSpan(note, type == AfterStart ? "after_start" : "before_expiration"),
            .ExactDate = ReadDate(note, "at"),
            .IncludeForAll = note.value("for_all", false),
            .PreviousDayIfSilenceTime = note.value("previous_day", false),
            .FireTime = {}};
}

EventWinScreenCustomizer ReadLook(const Json& look) {
    const auto gradient = [&](const char* name) {
        const auto colors = JsonMember<std::array<QString, 2>>(look, name);
        return EventWinScreenCustomizer::Gradient{QColor(colors[0]), QColor(colors[1])};
    };
    // A place is [x, y, width, height]; fewer than four numbers throw.
    const auto place = [](const Json& box) { return QRectF(box.at(0), box.at(1), box.at(2), box.at(3)); };
    return {.MainGradient = gradient("main_gradient"),
            .BackGradient = gradient("back_gradient"),
            .RaysColor = QColor(JsonMember<QString>(look, "rays", "white")),
            .EventIcon = JsonMember<QString>(look, "icon"),
            .Scenery = JsonMember<QString>(look, "scenery"),
            .IconPlaceAndSizes = ReadList(look, "icon_places", place)};
}

// `popupsDelay` is the fallback for this kind of event: 0.5 for card events and 0.7 for map
// events. The localization prefix falls back to the id.
LiveEventSettings ReadSettings(const Json& event, double popupsDelay) {
    const auto id = event.at("id").get<QString>();
    return {.EventId = id,
            .LocalizationPrefix = JsonMember(event, "prefix", id),
            .IntervalAfterExpiration = ReadSpan(event, "after_expiration").ToTimeSpan(),
            .Customizer = ReadLook(event.value("look", Json::object())),
            .Notifications = ReadList(event, "notifications", ReadNotification),
            .PopupsDelay = event.value("popups_delay", popupsDelay),
            .ReminderPopupEnabled = event.value("reminder_popup", false)};
}

CustomSeasonalEventPassport::Description ReadCardEvent(const Json& event) {
    return {ReadSettings(event, 0.5), ReadList(event, "cards", ReadCard), event.value("corridor_days", 0)};
}

std::unique_ptr<BaseSeasonalEventPassport> ReadEvent(const Json& event) {
    // Read in full for an obsolete event too, so a malformed notification or look still throws
    // there although only the id, the prefix and the cards are used.
    const auto description = ReadCardEvent(event);
    if (event.value("obsolete", false)) {
        return std::make_unique<ObsoleteSeasonalEventPassport>(
            description.Settings.EventId, description.Settings.LocalizationPrefix, description.Cards);
    }

    const SeasonalEventPassport::Calendar calendar{ReadDate(event, "coming_soon"), ReadDate(event, "start"),
                                                   ReadDate(event, "end"), ReadDate(event, "completion"),
                                                   event.value("corridor", true)};
    SeasonalEventPassport::DifficultyTest test;
    test.Enabled = event.value("difficulty_test", false);
    // Of two sets with the same suffix the first is kept.
    for (const Json& set : event.value("alt_cards", Json::array()))
        test.AltCards.try_emplace(set.at("suffix").get<QString>(), ReadList(set, "cards", ReadCard));
    return std::make_unique<SeasonalEventPassport>(description, calendar, std::move(test));
}

UniversalSeasonalEventController ReadMapEvents(const Json& common) {
    std::map<int, QString> icons;
    // A repeated icon id keeps its first picture.
    for (const Json& icon : common.value("icons", Json::array()))
        icons.try_emplace(icon.at("id").get<int>(), icon.at("icon").get<QString>());
    return {ReadSettings(common, 0.7), std::move(icons)};
}

} // namespace

EventCatalog EventCatalog::BuiltIn() {
    // The ":/" path is a Qt resource built into the program. If the file cannot be read or parsed,
    // value() throws, since the game has no other listing to fall back on here.
    return FromJson(ParseJson(Files::Read(":/assets/events/events.json").value()).value());
}

EventCatalog EventCatalog::FromJson(const Json& listing) {
    // "map_events" is required, whereas "events" and "start_event" may be left out. The order of
    // the list is kept, because it is the order of precedence.
    EventCatalog catalog{ReadList(listing, "events", ReadEvent), nullptr, ReadMapEvents(listing.at("map_events"))};
    if (listing.contains("start_event"))
        catalog.StartEvent = std::make_unique<StartSeasonalEventPassport>(ReadCardEvent(listing["start_event"]));
    return catalog;
}
