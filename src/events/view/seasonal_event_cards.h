#pragma once

#include "engine/items/anchored_item.h"
#include "engine/items/svg_image.h"
#include "events/model/live_seasonal_event_passport.h"
#include "events/view/image_gradient.h"
#include "localization/localized_rich_text.h"

// An event at a glance, on its banner and in its popups: its cards, icon, colours and titles. Every part is optional.
class SeasonalEventCards : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CardType type MEMBER _type)
    Q_PROPERTY(QQmlListProperty<SvgImage> cardImages READ CardImages)
    // It fills an AnchoredItem, which the event may place.
    Q_PROPERTY(SvgImage* icon MEMBER _icon)
    Q_PROPERTY(ImageGradient* mainGradient MEMBER _mainGradient)
    // The second one tells what is coming; the others show the title.
    Q_PROPERTY(QQmlListProperty<LocalizedRichText> texts READ Texts)

public:
    enum CardType { Banner, ComingSoon, Card };
    Q_ENUM(CardType)

    void Init(const LiveSeasonalEventPassport& passport);

private:
    QQmlListProperty<SvgImage> CardImages() { return {this, &_cardImages}; }
    QQmlListProperty<LocalizedRichText> Texts() { return {this, &_texts}; }
    void ShowCards(const LiveSeasonalEventPassport& passport);
    void ShowIcon(const LiveSeasonalEventPassport& passport);

    CardType _type = Card;
    QList<SvgImage*> _cardImages;
    SvgImage* _icon = nullptr;
    ImageGradient* _mainGradient = nullptr;
    QList<LocalizedRichText*> _texts;
};
