#pragma once

#include <gtest/gtest.h>

#include "base/format.h"
#include "playtest/playtest.h"

inline const PlaytestOptions ScreenShapes[] = {
    {},
    {.window = {540, 960}},
    {.window = {768, 1024}, .tablet = true},
    {.window = {1024, 768}, .tablet = true},
};

// Lets the top screen settle, then checks that its texts fit and that no control covers another. When PELMORA_SHOTS
// names a folder, a picture is saved there.
inline void LookOver(Playtest& game, const QString& name) {
    game.Wait(2);
    const QImage shot = game.Screenshot();
    const QString title = Format("{0} {1}x{2}", name, shot.width(), shot.height());
    SCOPED_TRACE(qPrintable(title));
    const std::vector<SeenItem> items = game.Look().items;
    for (const SeenItem& item : items) {
        EXPECT_FALSE(item.overflows) << qPrintable(item.text);
        for (const SeenItem& other : items) {
            // A list cuts off its last row itself.
            if (&item < &other && item.tappable && other.tappable && item.name != "picture") {
                EXPECT_FALSE(item.rect.adjusted(1, 1, -1, -1).intersects(other.rect))
                    << qPrintable(item.name + " and " + other.name);
            }
        }
    }
    if (const QString folder = qEnvironmentVariable("PELMORA_SHOTS"); !folder.isEmpty())
        shot.save(Format("{0}/{1}.png", folder, title));
}
