#pragma once

#include "engine/items/rich_text.h"
#include "engine/items/tappable.h"

enum class BannerType { DC, Event, TimedPack };

// The base of a banner in the start screen's strip, and the root of its template. The whole banner is a button. The
// strip gives it its size: 480 by 525, or by 580 while some banner's caption takes two lines.
class BannerView : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RichText* caption MEMBER _captionLabel)

public:
    using Tappable::Tappable;

    virtual RichText* Caption() const { return _captionLabel; }

private:
    RichText* _captionLabel = nullptr;
};
