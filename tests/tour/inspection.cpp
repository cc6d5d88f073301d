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
    return outer.marginsAdded({1, 1, 1, 1}).contains(inner);
}

class Inspection {
public:
    // What an item inherits from those around it.
    struct Surroundings {
        QRectF view;
        bool clipped = false;
        double opacity = 1;
    };

    void Walk(const QQuickItem& item, Surroundings around) {
        around.opacity *= item.opacity();
        if (!item.isVisible() || around.opacity < 0.05 || item.scale() == 0) return;
        if (const auto* label = qobject_cast<const RichText*>(&item); label && !label->PlainText().isEmpty()) {
            CheckWords(*label);
            CheckPlace(*label, around);
        } else if (qobject_cast<const Tappable*>(&item) && !around.clipped && !Holds(around.view, SceneRect(item))) {
            Report(item.objectName(), "is a control outside the window");
        }
        if (item.clip() || qobject_cast<const SnapScrollRect*>(&item)) {
            around.view &= SceneRect(item);
            around.clipped = true;
        }
        for (const QQuickItem* child : item.childItems()) Walk(*child, around);
    }

    QStringList faults;

private:
    void CheckWords(const RichText& label) {
        static const QRegularExpression Raw(R"([a-z]_[a-z0-9]|\{\d|</?[a-z]+[=>])");
        const QString key = label.property("key").toString();
        if (label.PlainText().contains(Raw) || (!key.isEmpty() && !LocalizationManager::HasTranslation(key)))
            Report(label.PlainText(), "shows a key, a tag or a placeholder");
        if (label.Overflows()) Report(label.PlainText(), Format("overflows ({0})", key));
    }

    void CheckPlace(const RichText& label, const Surroundings& around) {
        const QRectF words = label.mapRectToScene(label.ContentRect());
        if (!around.clipped && !Holds(around.view, words)) Report(label.PlainText(), "is outside the window");
    }

    void Report(const QString& subject, const QString& fault) { faults << Format("\"{0}\" {1}", subject, fault); }
};

} // namespace

QStringList InspectTopScreen() {
    Inspection inspection;
    inspection.Walk(*Sight::TopCanvas(), {.view = SceneRect(*GameWindow::Instance().Stage())});
    return inspection.faults;
}
