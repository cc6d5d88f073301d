/*
 * Lays out an event's cards in a scroller, opens them in order and leads the player from a solved
 * card to the next. SetupScreen() creates the cards once and gives each its state on every call;
 * RefreshContent() rereads only the current card, and only while it is open. Either can find a
 * card newly solved and pass it to SolveCard(). The play button, the refresh and the sliding all
 * work on _currentCardNumber, which OnSlideIndex() alone changes.
 */
#include "events/view/cards/menu_event_screen.h"

#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "events/view/award_art.h"
#include "ui/menu_controller.h"

namespace {

constexpr double SecondsBeforeWinPopup = 3.5;

} // namespace

MenuEventScreen::MenuEventScreen(QQuickItem* parent) : MenuEventBase(parent) {
    connect(this, &MenuEventScreen::slideWidthChanged, this, [this] {
        if (!_cards.empty()) _scroller->SetSlideWidth(_slideWidth);
    });
}

void MenuEventScreen::SetupScreen() {
    const auto* event = dynamic_cast<const CustomSeasonalEventPassport*>(_eventData);
    if (!event || event->Cards().empty()) return;
    const bool firstTime = _cards.empty();
    if (firstTime) CreateCards(event->GetLevelContainersCount());

    int activeCard = 0;
    std::optional<int> cardToSolve; // all of its levels are solved, but it was never awarded
    EventGrid::GridState previous = EventGrid::Finished;
    for (int i = 0; i < std::ssize(_cards); ++i) {
        // A card opens when the one before it is finished, and the first because previous starts
        // as Finished. If card 0 is awarded and card 1 solved but not awarded, card 1 is set up as
        // Opened, comes back Finished and becomes cardToSolve, and card 2 opens.
        const auto state = event->GetContainerIsSolved(i)    ? EventGrid::Finished
                           : previous == EventGrid::Finished ? EventGrid::Opened
                                                             : EventGrid::Closed;
        previous = _cards[i]->SetupWithData(event->Cards().at(i), state, ProgressOf(i));
        if (state == EventGrid::Opened) activeCard = i;
        if (previous == EventGrid::Finished && state != EventGrid::Finished) cardToSolve = i;
    }
    // Setup has dropped the selection, so the current card selects a tile again and the button
    // caption is renewed.
    if (!firstTime) return OnSlideIndex(_currentCardNumber);

    _scroller->Snap(cardToSolve.value_or(activeCard), 1);
    if (cardToSolve) SolveCard(*cardToSolve);
}

void MenuEventScreen::CreateCards(int count) {
    for (int i = 0; i < count; ++i) _cards.push_back(Templates::Create<EventGrid>(_cardTemplate, _scroller->Content()));
    _scroller->Setup(count, _slideWidth);
    _scroller->Paginator()->setVisible(count > 1);
    _scroller->OnItemCentered.Connect(this, [this](int num) { OnSlideIndex(num); });
}

void MenuEventScreen::RefreshContent() {
    // A finished card stops here, so its last level is not celebrated again.
    if (_cards.empty() || _cards[_currentCardNumber]->Status() != EventGrid::Opened) return;
    EventGrid& card = *_cards[_currentCardNumber];
    const EventGrid::GridState state = card.RefreshContent(ProgressOf(_currentCardNumber));
    card.OnAppear();
    if (state == EventGrid::Finished) SolveCard(_currentCardNumber);
}

void MenuEventScreen::Celebrate(int card, EventReward reward) {
    // The confetti starts after 0.5 + 0.35 + 0.4 + 0.1 = 1.35 seconds, well before the win popup.
    _cards[card]->AnimateSolved().AppendInterval(0.1).OnComplete([this] { _confetti->play(); });
    MenuController::Instance().PlaySound(SoundCode::GetTrophy);

    const QString frame = AwardArt::Frame(SeasonalEventManager::AwardSeasonal::GetFrameIndex(*_eventData, card));
    PostponeAction([=, this] { OpenWinPopup(_eventData->GetFinalImage(card), frame, reward); }, SecondsBeforeWinPopup);
}

void MenuEventScreen::OnCelebrationOver() {
    if (const int next = GetActualCard(); next > _currentCardNumber) _scroller->Snap(next, 1.6);
}

void MenuEventScreen::OnClickPlay() {
    if (_cards.empty()) return;
    const EventGrid& card = *_cards[_currentCardNumber];
    if (card.Status() == EventGrid::Opened) return PlayLevel({_currentCardNumber, card.SelectedNum()});
    if (_cards.size() == 1) return CloseMenu();

    const int open = GetActualCard();
    // With no open card it goes to the next and from the last back to the first: of three cards, 2
    // leads to 0.
    _scroller->Snap(open >= 0 ? open : (_currentCardNumber + 1) % static_cast<int>(_cards.size()), 1);
}

void MenuEventScreen::OnSlideIndex(int num) {
    if (num < 0 || num >= std::ssize(_cards)) return;
    if (num != _currentCardNumber) _cards[_currentCardNumber]->OnBecameInactive();
    _currentCardNumber = num;
    _cards[num]->OnAppear();

    const EventGrid::GridState state = _cards[num]->Status();
    // The captions follow the branches of OnClickPlay() and have to change with them.
    _buttonPlay->SetCaption(state == EventGrid::Opened   ? "ce_play"
                            : state == EventGrid::Closed ? "ce_go_active"
                            : _cards.size() > 1          ? "tutor_cursor_next"
                                                         : "ce_ok");
}

int MenuEventScreen::GetActualCard() const {
    const auto open = std::ranges::find(_cards, EventGrid::Opened, &EventGrid::Status);
    return open == _cards.end() ? -1 : static_cast<int>(open - _cards.begin());
}

// While the screen slides, the neighbours would stick out over the screen below.
std::vector<EventGrid*> MenuEventScreen::OtherCards() const {
    std::vector<EventGrid*> others = _cards;
    if (!others.empty()) others.erase(others.begin() + _currentCardNumber);
    return others;
}

void MenuEventScreen::OnHide() {
    for (EventGrid* card : OtherCards()) card->setVisible(false);
}

double MenuEventScreen::AnimateAppear() {
    const double seconds = MenuEventBase::AnimateAppear();
    if (_currentCardNumber == 0) return seconds;
    // The other cards fade in during the last 30 percent of the slide: for one second, from 0.7 to
    // 1.
    for (EventGrid* card : OtherCards()) Tweens::Fade(card, 0, 0.3 * seconds).From().SetDelay(0.7 * seconds);
    return seconds;
}
