#pragma once

#include "base/date_time.h"
#include "base/json.h"

// The stored record of a card solved or a medal earned.
struct AwardAchieved {
    QString EventId;
    int CardNum = 0;
    DateTime Date;
};

// Every member is stored under two names, and either one is enough to read it.
inline void to_json(Json& json, const AwardAchieved& award) {
    const QString date = award.Date.ToIso();
    json = {{"_eventId", award.EventId}, {"_cardNum", award.CardNum}, {"_date", date},
            {"EventId", award.EventId},  {"CardNum", award.CardNum},  {"Date", date}};
}

inline void from_json(const Json& json, AwardAchieved& award) {
    award.EventId = JsonMember(json, "EventId", JsonMember<QString>(json, "_eventId"));
    award.CardNum = JsonMember(json, "CardNum", JsonMember<int>(json, "_cardNum"));
    award.Date = DateTime::FromIso(JsonMember(json, "Date", JsonMember<QString>(json, "_date"))).value_or(DateTime());
}
