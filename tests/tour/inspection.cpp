/*
 * Walks the item tree of the top canvas from parent to child and writes a sentence for each text
 * or control that looks wrong. What a parent hands down (opacity, visible area, enclosing control)
 * travels in a copy, so one branch cannot affect its siblings. The places of texts already met are
 * kept for the whole walk, because a text may collide with one from another branch. Rectangles are
 * compared in scene coordinates.
 */
#include "tour/inspection.h"

#include <QRegularExpression>

#include "base/format.h"
#include "engine/game_window.h"
#include "engine/items/canvas.h"
#include "engine/items/rich_text.h"
#include "engine/items/tappable.h"
#include "localization/localization_manager.h"
#include "playtest/sight.h"
#include "ui/carousel/snap_scroll_rect.h"

namespace {

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene({{}, item.size()});
}

bool Holds(const QRectF& outer, const QRectF& inner) {
    // One unit of slack on each side absorbs rounding: an edge at 540.8 still lies within a window
    // 540 wide, one at 541.5 does not.
    return outer.marginsAdded({1, 1, 1, 1}).contains(inner);
}

class Inspection {
public:
    // What an item inherits from those around it.
    struct Surroundings {
        QRectF view;
        bool clipped = false;
        double opacity = 1;
        const Tappable* control = nullptr;
    };

    void Walk(const QQuickItem& item, Surroundings around) {
        around.opacity *= item.opacity();
        // Opacity multiplies on the way down, so 0.2 inside 0.2 gives 0.04 and is skipped.
        // Returning here leaves out the children too.
        if (!item.isVisible() || around.opacity < 0.05 || item.scale() == 0) return;
        if (const auto* label = qobject_cast<const RichText*>(&item); label && !label->PlainText().isEmpty()) {
            CheckWords(*label);
            CheckPlace(*label, around);
        } else if (const auto* control = qobject_cast<const Tappable*>(&item)) {
            around.control = control;
            if (!around.clipped && !Holds(around.view, SceneRect(item)))
                Report(item.objectName(), "is a control outside the window");
        }
        // A scroll rect counts as clipping whatever its clip property says. Below it the window
        // checks are off, as content may be scrolled away.
        if (item.clip() || qobject_cast<const SnapScrollRect*>(&item)) {
            around.view &= SceneRect(item);
            around.clipped = true;
        }
        for (const QQuickItem* child : item.childItems()) Walk(*child, around);
    }

    QStringList faults;

private:
    void CheckWords(const RichText& label) {
        // Matches "play_button", "{0" and "<b>" or "<size=", but not a lone "<".
        static const QRegularExpression Raw(R"([a-z]_[a-z0-9]|\{\d|</?[a-z]+[=>])");
        // A label without this property yields an empty string, which skips the search for a
        // translation.
        const QString key = label.property("key").toString();
        if (label.PlainText().contains(Raw) || (!key.isEmpty() && !LocalizationManager::HasTranslation(key)))
            Report(label.PlainText(), "shows a key, a tag or a placeholder");
        if (label.Overflows()) Report(label.PlainText(), Format("overflows ({0})", key));
    }

    void CheckPlace(const RichText& label, const Surroundings& around) {
        const QRectF words = label.mapRectToScene(label.ContentRect());
        if (!around.clipped && !Holds(around.view, words)) Report(label.PlainText(), "is outside the window");
        if (around.control && !Holds(SceneRect(*around.control), words))
            Report(label.PlainText(), "runs out of its control");

        // Without the room between lines.
        const QRectF letters =
            words.adjusted(1, 0.2 * words.height() / label.LineCount(), -1, -0.2 * words.height() / label.LineCount()) &
            around.view;
        for (const auto& [other, place] : _seen) {
            if (place.intersects(letters)) Report(label.PlainText(), Format("runs into \"{0}\"", other));
        }
        // Added after the loop, so that a text is not compared with itself and a pair is reported
        // once.
        _seen.emplace_back(label.PlainText(), letters);
    }

    void Report(const QString& subject, const QString& fault) { faults << Format("\"{0}\" {1}", subject, fault); }

    std::vector<std::pair<QString, QRectF>> _seen;
};

} // namespace

QStringList InspectTopScreen() {
    Inspection inspection;
    inspection.Walk(*Sight::TopCanvas(), {.view = SceneRect(*GameWindow::Instance().Stage())});
    return inspection.faults;
}
