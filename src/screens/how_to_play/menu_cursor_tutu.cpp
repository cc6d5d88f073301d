/*
 * Leads the player through the slides of one tutorial type. Init builds the slides from the
 * templates; the scroller then reports which one is visible, centred or settled, and those signals
 * start playback and set the button's caption. The button moves on until the last slide, then
 * reports the time since creation and closes, which in one case starts a practice game instead.
 */
#include "screens/how_to_play/menu_cursor_tutu.h"

#include "engine/frame/clock.h"
#include "engine/templates.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

void MenuCursorTutu::OnCreated() {
    MenuPoPup::OnCreated();
    _startTime = Time::Real();
    _scroller->OnItemCentered.Connect(this, [this](int index) { OnTutorIndex(index); });
    _scroller->OnItemVisible.Connect(this, [this](int index) { OnTutorIndexVis(index); });
    _scroller->OnCenteringFinished.Connect(this, [this](int index) {
        // A slide starts playing as soon as it is visible, so two can run during a scroll; once it
        // settles, all but the centred one stop.
        for (SlideData* slide : _slides) slide->SetPlaying(slide == _slides.value(index));
    });
}

void MenuCursorTutu::Init(TutorialType type, bool popup, GameController* game) {
    _type = type;
    _isPopup = popup;
    _gameController = game;
    // The list is emptied before the old slides are destroyed, so that a repeated Init leaves no
    // dead pointers in it.
    for (SlideData* slide : std::exchange(_slides, {})) Templates::Destroy(slide);
    for (QQmlComponent* slide : _templates[type]) _slides << Templates::Create<SlideData>(slide, _scroller->Content());
    _scroller->Setup(int(_slides.size()));

    Report("open", {});
    if (IsMulticolorFromSettings()) GameData::Instance().SetMulticolorPlayed(true);
}

void MenuCursorTutu::OnTutorIndex(int index) {
    OnTutorIndexVis(index);
    if (const SlideData* slide = _slides.value(index)) buttonAction->SetCaption(slide->ButtonCaption);
}

void MenuCursorTutu::OnTutorIndexVis(int index) {
    if (SlideData* slide = _slides.value(index)) slide->SetPlaying(true);
}

void MenuCursorTutu::OnClickNext() {
    // With three slides, indexes 0 and 1 move on and 2 closes; without slides the popup closes at
    // once.
    if (_scroller->CurrentIndex() < _slides.size() - 1) return _scroller->MoveNext();
    Report("closed", int(Time::Real() - _startTime));
    Close();
}

void MenuCursorTutu::Report(const QString& moment, std::optional<int> seconds) {
    if (!_isPopup) return;
    Marketing& marketing = Marketing::Instance();
    // This type is reported without a game; the others are reported only when Init was given one.
    if (_type == TutorialType::Cursor) {
        marketing.FireAutoEvent("g_cursor_popup_" + moment, {.number = seconds});
    } else if (_gameController) {
        const QString event = _type == TutorialType::Zoom ? "g_zoom_popup_" : "g_multicolor_popup_";
        marketing.FireAutoEvent(event + moment, {.game = _gameController, .number = seconds});
    }
}

void MenuCursorTutu::Close() {
    if (!IsMulticolorFromSettings()) return CloseMenu();
    GameData& data = GameData::Instance();
    data.SetMulticolorTutorShown(true);
    if (!FeatureExtensions::Enabled(Feature::MulticolorPractice)) return CloseMenu();

    // The flags and the difficulty are set before StartNewGame so that the new game finds them;
    // MenuGame clears IsMulticolorBasic when it hides.
    data.SetHasMulticolorBasic(true);
    data.IsMulticolorBasic = true;
    data.CurrentDifficulty = Difficulty::multicolor;
    MenuController::Instance().StartNewGame();
}

double MenuCursorTutu::AnimateAppear() {
    return AppearAnimation == PopUp ? MenuPoPup::AnimateAppear() : MenuScreen::AnimateAppear();
}

double MenuCursorTutu::AnimateDisappear() {
    return AppearAnimation == PopUp ? MenuPoPup::AnimateDisappear() : MenuScreen::AnimateDisappear();
}

// A page of the settings can be left at any slide. Over a game the slides are read to the end.
void MenuCursorTutu::OnBackButton() {
    if (AppearAnimation != PopUp) CloseMenu();
}
