/*
 * Parses the four texts of a map event into an EventInfo. Parse first checks that all four are
 * there, then reads the settings, the levels and the awards; the levels need both the rules and
 * the pattern, since the pattern says which rule numbers the next level. Failures travel up as
 * empty optionals: a faulty section is logged and left out, while Skip rejects the whole entry.
 */
#include "events/model/event_info.h"

#include <QRegularExpression>
#include <QStringList>

#include "base/format.h"
#include "log/d.h"

namespace {

constexpr QChar SectionSeparator = u';';
constexpr QChar SubSectionSeparator = u':';
constexpr QChar EnumerationSeparator = u',';
constexpr QStringView UnlimitedHintsSpecifier = u"uh_";

// Text that is not a whole number, or does not fit an int, gives nothing.
std::optional<int> ToInteger(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// What follows the tag in "tag:value".
QString TaggedValue(const QString& section) {
    return section.section(SubSectionSeparator, 1, 1);
}

// The result converts to any empty optional, so a caller can log and fail in one statement.
std::nullopt_t DateError(const QString& code) {
    D::LogError("Couldn't parse event dates.\nCode " + code + ".");
    return std::nullopt;
}

std::optional<DateTime> ParseDate(const QString& section) {
    const QString digits = TaggedValue(section);
    // Day, month and year stand at fixed places: "01062027" is 1 June 2027. Anything after the
    // eighth character is ignored.
    if (digits.size() < 8) return DateError("-2");
    const auto day = ToInteger(digits.mid(0, 2));
    const auto month = ToInteger(digits.mid(2, 2));
    const auto year = ToInteger(digits.mid(4, 4));
    if (!day || !month || !year) return DateError("-3");
    const auto date = DateTime::TryCreate(*year, *month, *day);
    return date ? date : DateError("-4");
}

void ParseSettings(const QString& text, EventInfo& info) {
    const QStringList sections = text.split(SectionSeparator);
    // Splitting gives at least one section even for an empty text, so the first can be read before
    // the count is checked.
    const auto id = ToInteger(TaggedValue(sections[0]));
    if (sections.size() < 3 || !id) {
        DateError(sections.size() < 3 ? "-1" : "-1.5");
        return;
    }
    info.Id = *id;
    const auto start = ParseDate(sections[1]);
    // The end is tried only after a good start, and neither is stored unless both are read. The id
    // set above stays in either case.
    const auto lastDay = start ? ParseDate(sections[2]) : std::nullopt;
    if (!lastDay) return;
    info.StartDate = *start;
    // The last day is included, so the event ends as the next one begins: "end:14062027" gives 15
    // June 2027.
    info.EndDate = lastDay->AddDays(1);
}

struct Rule {
    // Wider than an int because up to 500 steps are added to it, and each may be as large as an
    // int.
    int64_t next;
    int step;
};

std::map<QString, Rule> ParseRules(const QString& text) {
    std::map<QString, Rule> rules;
    for (const QString& section : text.split(SectionSeparator)) {
        const QStringList parts = section.split(SubSectionSeparator);
        // A missing part comes back as empty text, so a short section is logged and not read out
        // of bounds.
        const auto start = ToInteger(parts.value(1));
        const auto step = ToInteger(parts.value(2));
        if (start && step) {
            // When a name is repeated, the first rule stands.
            rules.try_emplace(parts[0], Rule{*start, *step});
        } else {
            D::LogError("Error parsing rules:\n" + section);
        }
    }
    return rules;
}

// Each rule keeps its own running number, and `rules` is a copy because these advance. With
// "de:10:1;dh:100:-1" and the names de, de, dh, the levels are de 10, de 11, dh 100, de 12, de 13,
// dh 99 and so on.
std::vector<EventInfo::Level> LayOutLevels(std::map<QString, Rule> rules, const QStringList& names, size_t count) {
    std::vector<EventInfo::Level> levels(count);
    qsizetype cursor = 0;
    for (EventInfo::Level& level : levels) {
        const auto found = rules.find(names[cursor]);
        if (found == rules.end()) {
            D::LogError("No such rule: " + names[cursor]);
            continue;
        }
        Rule& rule = found->second;
        // A number that has run out of the range of an int is stored as -1.
        level = {names[cursor], std::in_range<int>(rule.next) ? static_cast<int>(rule.next) : -1};
        rule.next += rule.step;
        cursor = (cursor + 1) % names.size();
    }
    return levels;
}

std::vector<EventInfo::Award> ParseAwards(const QString& text) {
    std::vector<EventInfo::Award> awards;
    // Empty parts are skipped, so a trailing semicolon is no error and an empty text means no
    // awards.
    for (const QString& section : text.split(SectionSeparator, Qt::SkipEmptyParts)) {
        const QStringList parts = section.split(SubSectionSeparator);
        const auto level = ToInteger(parts.last());
        if (!level) {
            D::LogError(Format("Error while parsing awards: {0}", section));
            continue;
        }
        // In "s,uh_30:20" the tokens are "s" and "uh_30": the medal is "s", at level 20, with 30
        // minutes of hints.
        const QStringList tokens = parts.first().split(EnumerationSeparator);
        const auto hints = std::ranges::find_if(
            tokens, [](const QString& token) { return token.startsWith(UnlimitedHintsSpecifier); });
        // -1 means that no hints are named; 0 means that they are named but their minutes cannot
        // be read.
        const int minutes =
            hints == tokens.end() ? -1 : ToInteger(hints->mid(UnlimitedHintsSpecifier.size())).value_or(0);
        awards.push_back({*level, tokens.first(), minutes});
    }
    return awards;
}

// 0 for a text that is no number; nothing for a number that no map can hold, however many digits it has.
std::optional<size_t> ParseLevelCount(const QString& text) {
    static const QRegularExpression wholeNumber(R"(^\s*[-+]?[0-9]+\s*$)");
    // The pattern tells apart what ToInteger cannot: "abc" gives 0 levels, while "99999999999" is
    // a number too big for an int and, like "501", rejects the event.
    if (!wholeNumber.match(text).hasMatch()) return 0;
    const int count = ToInteger(text).value_or(-1);
    if (count < 0 || count > EventInfo::MaxLevels) return std::nullopt;
    return count;
}

std::nullopt_t Skip(const QString& reason, const Json& entry) {
    D::LogError(Format("Skipped an event, {0}: {1}", reason, ToJsonText(entry).left(300)));
    return std::nullopt;
}

} // namespace

std::optional<EventInfo> EventInfo::Parse(const Json& entry) {
    for (const char* member : {"settings", "levels_rules", "levels_pattern", "awards"}) {
        if (!entry.contains(member) || !entry[member].is_string())
            return Skip(Format("no text \"{0}\"", QString(member)), entry);
    }

    EventInfo info;
    ParseSettings(entry["settings"].get<QString>(), info);
    if (info.EndDate == DateTime::Max()) return Skip("its end is out of range", entry);

    const QStringList pattern = entry["levels_pattern"].get<QString>().split(SectionSeparator);
    // A pattern without a count reads as empty text here, which gives an event with no levels.
    const auto count = ParseLevelCount(pattern.value(1));
    if (!count) return Skip("its level count is out of range", entry);

    info.Levels =
        LayOutLevels(ParseRules(entry["levels_rules"].get<QString>()), pattern[0].split(EnumerationSeparator), *count);
    info.Awards = ParseAwards(entry["awards"].get<QString>());
    return info;
}
