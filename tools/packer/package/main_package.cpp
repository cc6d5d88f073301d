/*
 * Fills one package with level sets and two translation tables. The name of a set picks its route:
 * coded, tutorial and event sets are numbered in list order, daily sets are spread over a
 * calendar, and an unknown name is an error. Levels normally go in as a pair, a level record and a
 * texture record. The helpers share one PackageWriter, which stores equal bytes once, so a
 * calendar that repeats its pictures for years adds little more than names.
 */
#include "package/main_package.h"

#include <span>

#include <QDate>
#include <fmt/format.h>

#include "package/package_writer.h"

namespace packer {
namespace {

constexpr size_t MinLevelsBetweenRepeats = 50;
constexpr size_t MinDaysBetweenRepeats = 90;
constexpr std::string_view EventsFolder = "events/";

// The window is inclusive: with 50, a subject at index 0 may come back at index 51 but not at 50.
// Subjects are compared by code, not by the emoji's text.
void CheckRepeats(std::span<const Level> levels, size_t window) {
    std::map<std::string, size_t> lastSeen;
    for (size_t i = 0; i < levels.size(); ++i) {
        // For a known subject try_emplace leaves the old index in place, so the distance can still
        // be measured below.
        const auto [seen, isFirst] = lastSeen.try_emplace(SubjectCode(levels[i].emoji), i);
        if (!isFirst && i - seen->second <= window) {
            throw ContentError(levels[i].entry.place,
                               fmt::format("{} comes again after only {} levels", levels[i].emoji, i - seen->second));
        }
        // Moves the mark on, so that the next distance is taken from the latest showing.
        seen->second = i;
    }
}

void AddSequence(PackageWriter& package, const std::string& base, const std::vector<Level>& levels) {
    // Both records of a level must carry the same number, so it is raised in the second name: the
    // third tutorial level becomes PMG/3/1/3 and PMG/3/2/3.
    for (int number = 1; const Level& level : levels) {
        package.Add(fmt::format("{}/1/{}", base, number), LevelRecord(level.puzzle), level.entry.place);
        package.Add(fmt::format("{}/2/{}", base, number++), TextureRecord(level.puzzle), level.entry.place);
    }
}

// Fills one difficulty folder of the calendar by going round and round a list. Two pairs of names collide in their
// hash:
// - the level records of folder 1 on 2025-11-10 and of folder 2 on 2030-12-15. Both days show the spare picture;
// - the level record of folder 2 on 2026-10-04 and the texture of folder 2 on 2026-11-04. The first day goes without.
void AddDailyFolder(PackageWriter& package, int folder, const std::vector<Level>& pool, const Level& spare) {
    // Two indexes in the pool differ by at most its size less one, so this window forbids all
    // repeats.
    CheckRepeats(pool, pool.size());
    if (pool.size() <= MinDaysBetweenRepeats) {
        throw ContentError(pool.back().entry.place,
                           fmt::format("a daily list needs more than {} pictures", MinDaysBetweenRepeats));
    }
    const QDate firstDay(2019, 4, 1), lastDay(2040, 12, 31);
    const QDate spareDay = folder == 1 ? QDate(2025, 11, 10) : QDate(2030, 12, 15);
    for (QDate day = firstDay; day <= lastDay; day = day.addDays(1)) {
        if (folder == 2 && day == QDate(2026, 10, 4)) continue;
        // The index comes from the date, so the spare and skipped days do not shift the others.
        // With 100 pictures, 2019-04-01 and 2019-07-10 both show pool[0].
        const Level& level = day == spareDay ? spare : pool[firstDay.daysTo(day) % pool.size()];
        const auto name = [&](int type) {
            return fmt::format("PMG/2/{}/{}/{}/{}/{}", day.year(), day.month(), folder, type, day.day());
        };
        // Folder 2 leaves out its level record on the spare day because Add would throw for the
        // shared hash. A lookup of that name finds folder 1's record, which holds the same spare
        // level.
        if (folder == 1 || day != spareDay) package.Add(name(1), LevelRecord(level.puzzle), level.entry.place);
        package.Add(name(2), TextureRecord(level.puzzle), level.entry.place);
    }
}

} // namespace

std::string MainPackage(const LevelSets& sets, const TranslationTable& interfaceTexts,
                        const TranslationTable& pictureNames) {
    static const std::map<std::string, int> contentCodes{{"one_color/basic", 1},  {"one_color/easy", 2},
                                                         {"one_color/medium", 3}, {"one_color/hard", 4},
                                                         {"multicolor", 5},       {"one_color/expert", 6}};
    static const std::map<std::string, int> dailyFolders{{"daily/small", 1}, {"daily/large", 2}};
    const auto spare = sets.find("daily/spare");

    PackageWriter package;
    package.Add("PMG/5/localized_data", ToCsv(interfaceTexts), {"texts"});
    package.Add("PMG/5/main_content", ToCsv(pictureNames), {"names"});
    for (const auto& [name, levels] : sets) {
        // Needs a set with at least one level, whose place stands for the whole list in errors.
        const Place& start = levels[0].entry.place;
        if (const auto code = contentCodes.find(name); code != contentCodes.end()) {
            CheckRepeats(levels, MinLevelsBetweenRepeats);
            AddSequence(package, fmt::format("PMG/1/{}", code->second), levels);
            package.AddCategory(fmt::format("PMG/1/{}/1", code->second), levels.size());
        } else if (const auto folder = dailyFolders.find(name); folder != dailyFolders.end()) {
            // Checked here and not at the top, so that sets without a calendar need no spare.
            if (spare == sets.end()) throw ContentError(start, "the calendar also needs the list daily/spare");
            AddDailyFolder(package, folder->second, levels, spare->second[0]);
        } else if (name == "one_color/tutorial") {
            AddSequence(package, "PMG/3", levels);
        } else if (name.starts_with(EventsFolder)) {
            AddSequence(package, "PMG/4/" + name.substr(EventsFolder.size()), levels);
        } else if (name != "daily/spare") {
            throw ContentError(start, fmt::format("the game has no use for a list called '{}'", name));
        }
    }
    return package.Bytes();
}

} // namespace packer
