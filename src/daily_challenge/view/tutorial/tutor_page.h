#pragma once

#include "daily_challenge/model/daily_config.h"
#include "daily_challenge/view/parts/localized_text_field.h"
#include "daily_challenge/view/parts/texture_provider.h"
#include "engine/items/rounded_rect.h"
#include "ui/pictures/raw_image.h"

namespace Corvane::DailyChallenge {

// One page of the tutorial: a picture on the page's colour, and a text.
class TutorPage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RoundedRect* ground MEMBER _ground)
    Q_PROPERTY(RawImage* mainImage MEMBER _mainImage)
    Q_PROPERTY(Corvane::DailyChallenge::LocalizedTextField* mainText MEMBER _mainText)

public:
    using QQuickItem::QQuickItem;

    // `pageNumber` counts from 0.
    void InitPage(const TutorContentPage& content, int pageNumber, TextureProvider& textures);
    void ClearPage() { _mainImage->SetTexture({}); }

private:
    RoundedRect* _ground = nullptr;
    RawImage* _mainImage = nullptr;
    LocalizedTextField* _mainText = nullptr;
};

} // namespace Corvane::DailyChallenge
