/*
 * Groups the traced entries of all level lists by subject, so that each picture is fetched and
 * flattened once however many levels use it. Pictures are fetched on the calling thread, then one
 * pool job per subject fills its traced drawings, and these are merged at the end.
 */
#include "trace/tracer.h"

#include <QThreadPool>
#include <fmt/format.h>

#include "trace/emoji_font.h"
#include "trace/grid_fit.h"
#include "trace/multicolor.h"
#include "trace/one_color.h"

namespace packer {
namespace {

struct Subject {
    QImage image;
    std::map<std::string, LevelEntry> wanted; // By handle.
    Drawings traced;
};

void Trace(Subject& subject) {
    const FlatArt art = Flatten(subject.image);
    std::map<int, Grid> grids;
    for (const auto& [handle, entry] : subject.wanted) {
        // Entries of one size share a fitted grid. TraceMulticolor takes its copy by value, so the
        // shared one stays intact.
        if (!grids.contains(entry.size)) grids[entry.size] = FitGrid(art, entry.size);
        const Grid& grid = grids[entry.size];
        Drawing drawing = entry.style == Style::OneColor ? TraceOneColor(art, grid) : TraceMulticolor(art, grid);
        drawing.handle = handle;
        drawing.emoji = entry.picture;
        subject.traced[handle] = drawing;
    }
}

} // namespace

Drawings TraceListedPictures(const LevelLists& lists, const std::filesystem::path& fontFile) {
    const EmojiFont font(fontFile);
    std::map<std::string, Subject> subjects;
    for (const auto& [name, entries] : lists) {
        for (const LevelEntry& entry : entries) {
            if (!entry.IsTraced()) continue;
            Subject& subject = subjects[SubjectCode(entry.picture)];
            if (subject.image.isNull()) subject.image = font.Picture(entry.picture);
            // Checked before any job starts, so a missing picture is reported with the place of
            // the entry that asked for it.
            if (subject.image.isNull()) {
                throw ContentError(entry.place, fmt::format("the font has no picture of '{}'", entry.picture));
            }
            subject.wanted.emplace(entry.Handle(), entry);
        }
    }

    QThreadPool pool;
    // Each job touches only its own subject, and the map does not change while jobs run, so no
    // lock is needed.
    for (auto& item : subjects) pool.start([&item] { Trace(item.second); });
    pool.waitForDone();

    Drawings drawings;
    // Merging in map order, after all jobs are done, keeps the result independent of which
    // finished first.
    for (auto& [code, subject] : subjects) drawings.merge(subject.traced);
    return drawings;
}

} // namespace packer
