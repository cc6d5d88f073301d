/*
 * Dresses a banner or popup from an event's passport: cards, then gradient, icon and titles. Init
 * is the only entry point and skips a gradient or icon that the view lacks.
 */
#include "events/view/seasonal_event_cards.h"

#include "events/model/custom_seasonal_event_passport.h"

namespace {

constexpr double RepeatCardsAlpha = 0.4;

} // namespace

void SeasonalEventCards::Init(const LiveSeasonalEventPassport& passport) {
    const EventWinScreenCustomizer& look = passport.WinScreenCustomizer();
    ShowCards(passport);
    if (_mainGradient) _mainGradient->Apply(look.MainGradient, look.Scenery);
    if (_icon) ShowIcon(passport);
    for (int i = 0; i < _texts.size(); ++i) _texts[i]->SetLocalizationKey(passport.LocaleForTextNum(i));
}

// An event without cards keeps the template's own picture in the first slot.
void SeasonalEventCards::ShowCards(const LiveSeasonalEventPassport& passport) {
    // Only a custom passport brings cards. For any other the count is 0, and the loop then leaves
    // before the modulo, which would divide by zero.
    const bool hasCards = dynamic_cast<const CustomSeasonalEventPassport*>(&passport) != nullptr;
    const int count = hasCards ? passport.GetLevelContainersCount() : 0;
    for (int i = 0; i < _cardImages.size(); ++i) {
        SvgImage& slot = *_cardImages[i];
        slot.setVisible(i == 0 || count > 0);
        if (count == 0) continue;
        // More slots than cards start the cards again: with 3 cards and 5 slots, slots 3 and 4
        // repeat cards 0 and 1, at opacity 0.4.
        slot.SetSource(passport.GetFinalImage(i % count));
        slot.setOpacity(i < count ? 1 : RepeatCardsAlpha);
    }
}

void SeasonalEventCards::ShowIcon(const LiveSeasonalEventPassport& passport) {
    if (const QString icon = passport.Icon(); !icon.isEmpty()) _icon->SetSource(icon);

    const std::vector<QRectF>& places = passport.WinScreenCustomizer().IconPlaceAndSizes;
    auto* holder = qobject_cast<AnchoredItem*>(_icon->parentItem());
    // The card type is the index into the event's places. A list that is too short, or a null
    // rectangle, leaves the holder where the template put it.
    if (!holder || _type >= std::ssize(places) || places[_type].isNull()) return;
    holder->SetAnchoredPosition(places[_type].topLeft());
    holder->SetSizeDelta(places[_type].size());
}
