/*
 * Turns the calendar's play requests into games and brings the calendar back afterwards. A request
 * goes to RequestPlaying, which either starts the day or first asks about a game already begun;
 * both ways end in StartDay, which settles the level, closes the calendar, puts the day into
 * GameData and opens the game screen. FromStartScreenPanel is shared along this path: it skips the
 * question and adds the banner's event. _isClosed links StartDay to the next Activate.
 */
#include "daily_challenge/view/game/pelmora_dc_controller.h"

#include "daily_challenge/model/dc_level_provider.h"
#include "daily_challenge/view/game/daily_data.h"
#include "localization/localization_manager.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "native/corvane_utils.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/popups/alert_screen.h"
#include "ui/popups/custom_action_sheet.h"

namespace Corvane::DailyChallenge {

namespace {

// A blank id falls back to the localization key.
QString GameLanguage() {
    const QString id = LocalizationManager::CurrentLocalizationId();
    return id.trimmed().isEmpty() ? LocalizationManager::CurrentLocalizationKey() : id;
}

} // namespace

// _benchmarkProvider is declared before _dcData, so it is ready when the level callback needs it.
// _lifetime is declared last and so destroyed first, which ends the connections bound to it while
// the other members still exist.
PelmoraDCController::PelmoraDCController(DCController& dcController, MenuScreen& menuScreen)
    : _dcController(dcController),
      _benchmarkProvider(DCSession::Instance().Config().benchmarks),
      _dcData(
          DailyProgress(), DCSession::Instance().Config(), [this](DateTime day) { return ProvideLevel(day); },
          [] { DCSession::Instance().SaveProgress(); }, GameLanguage()) {
    _dcData.weekDayOffset = AppEvents::CorvUtils().GetFirstDayOfWeek();
    // Holds until StartDay puts the name of a level's benchmark here.
    _dcData.UserLevel = "medium";
    _dcData.OnPlayRequested.Connect(
        &_lifetime,
        [this](DateTime day, const LevelInfoPtr&, const LevelProgressPtr& progress) { RequestPlaying(day, progress); });

    dcController.Initialize(_dcData, QLocale(CorvaneUtils::GetLocale()));
    dcController.Analytics().OnCustomEventSent.Connect(
        &_lifetime, [](const QString& id, const EventParameters& parameters) {
            Marketing::Instance().FireCustomEvent(id, parameters, CorvaneAnalyticsSystems::All);
        });
    const MasterController& master = *dcController.masterController;
    master.calendarController->OnCalendarDayClick.Connect(&_lifetime, &MenuController::PlayButtonSound);
    master.tutorController->OnTutorSwitch.Connect(
        &_lifetime, [&menuScreen](bool) { Marketing::Instance().SetCurrentScreenToTrack(menuScreen.AnalyticsName()); });
}

// The played day is dropped only if it belongs to this calendar; one that was started from another
// calendar stays in GameData.
PelmoraDCController::~PelmoraDCController() {
    auto& played = GameData::Instance().DailyLevelData;
    const auto* day = dynamic_cast<DailyData*>(played.get());
    if (day && day->controller == &_dcController) played.reset();
}

QString PelmoraDCController::GetDateString(DateTime day) {
    return LocalizationManager::GetShortDate(day);
}

void PelmoraDCController::Activate() {
    // The flag starts true, so the first activation opens the calendar, and StartDay sets it again
    // for the return from a game. An activation in between, with the calendar still open, finds
    // false and changes nothing.
    if (!std::exchange(_isClosed, false)) return;
    FromStartScreenPanel = false;
    _dcData.SoundOn = GameData::Instance().IsSoundEnabled();
    _dcController.Open();
}

void PelmoraDCController::RunLevelForToday(bool isContinue) {
    // The flag and the event name are set before the request, since RequestPlaying and StartDay
    // read them while handling it.
    FromStartScreenPanel = true;
    _startScreenEvent = isContinue ? "g_startscreen_DCtoday_continue" : "g_startscreen_DCtoday_play";
    _dcController.RequestPlaying();
}

void PelmoraDCController::OnWinAnimationComplete(const QQuickItem* frame) {
    FromStartScreenPanel = false;
    // The rectangle is passed in scene coordinates, so it does not depend on where `frame` sits in
    // its own item tree. `frame` must not be null.
    _dcController.masterController->winController->SetWinRect(frame->mapRectToScene(frame->boundingRect()));
}

// Draws a difficulty from the player's results over a span of 7 days, then looks for one that has
// content for the day. If 3 is drawn and 2 is found, the level gets 2; if nothing is found it
// keeps 3, and PlayableLevel looks again when the day is to be played.
LevelInfoPtr PelmoraDCController::ProvideLevel(DateTime day) {
    const std::vector<int> counts = GameData::Instance().CompletionProgress.GetDifficultyStats(TimeSpan::FromDays(7));
    const DCBenchmark benchmark = _benchmarkProvider.GetBenchmark(counts);
    const int drawn = benchmark.GetDifficulty();
    return std::make_shared<PelmoraLevelInfo>(
        day, DCLevelProvider::FindDifficultyWithContent(day, drawn).value_or(drawn), benchmark);
}

void PelmoraDCController::RequestPlaying(DateTime day, const LevelProgressPtr& progress) {
    // The banner has already played the button sound, and its action asks no question, so both are
    // skipped here.
    if (FromStartScreenPanel) return StartDay(day);
    MenuController::PlayButtonSound();
    if (IsBegun(progress))
        OfferRestart(day, progress);
    else
        StartDay(day);
}

void PelmoraDCController::OfferRestart(DateTime day, const LevelProgressPtr& progress) {
    auto* sheet = MenuController::Instance().OpenGetMenu<CustomActionSheet>("New Game");
    if (!sheet) return D::LogError("Couldn't create custom action sheet");

    // The sheet's answer may come after the calendar has been closed under it.
    const auto answer = [this, day, alive = QPointer(&_lifetime)](const QString& button, std::function<void()> action) {
        return [=, this] {
            // _lifetime is a member, so this pointer becomes null together with the controller.
            // Testing it first keeps the captured `this` from being used after that.
            if (!alive) return;
            _dcController.Analytics().DCPlayMenuTap(button, day);
            if (action) action();
        };
    };
    const CustomActionSheet::SpecificSettings afterClose{.ActionAfterClose = true};
    sheet->ClearSheet();
    sheet->AddActionToTop("action_bar_restart",
                          answer("restart",
                                 [this, day, progress] {
                                     // Passing false leaves the completion alone, so restarting a
                                     // solved day does not ask for its solved mark to be cleared.
                                     progress->ResetCurrentProgress(false);
                                     StartDay(day);
                                 }),
                          false, {}, afterClose);
    // Continue needs a game that is partly solved: 0.4 offers it, while at 0 or 1 the player can
    // just restart or cancel.
    if (progress->GetProgress() > 0 && progress->GetProgress() < 1) {
        sheet->AddActionToTop("new_hint_close", answer("continue", [this, day] { StartDay(day); }), false, {},
                              afterClose);
    }
    // Cancel has an empty action, so its tap is reported and nothing else runs.
    sheet->SetStandAloneButton("action_bar_cancel", answer("cancel", {}));
    sheet->Build();
}

// A day that is not begun may still change to a difficulty that has content. Null when nothing can be played.
std::shared_ptr<PelmoraLevelInfo> PelmoraDCController::PlayableLevel(DateTime day) {
    // The cast relies on the store's levels being PelmoraLevelInfo, which is what ProvideLevel
    // makes.
    const auto level = std::static_pointer_cast<PelmoraLevelInfo>(_dcData.AssignLevelIfEmpty(day));
    const std::optional<int> difficulty = DCLevelProvider::FindDifficultyWithContent(level->Date, level->Difficulty);
    // An empty optional never equals a number, so a day without content goes on to the test below.
    // For a level of 3, finding 3 returns it unchanged, finding 2 replaces it if the day is not
    // started, and finding nothing gives null.
    if (difficulty == level->Difficulty) return level;
    const LevelProgressPtr progress = DailyProgress().GetLevelProgress(day);
    if (!difficulty || (progress && progress->IsStarted())) return nullptr;
    auto replacement = std::make_shared<PelmoraLevelInfo>(level->Date, *difficulty, level->UsedBenchmark);
    // Stored, so that the next request for this day meets the same level instead of the one
    // without content.
    DailyProgress().AssignLevel(day, replacement);
    return replacement;
}

// The steps that can fail come first: without a playable level the calendar stays open under the
// alert, and neither the store's record nor GameData is touched by this method.
void PelmoraDCController::StartDay(DateTime day) {
    MenuController& menu = MenuController::Instance();
    const auto level = PlayableLevel(day);
    if (!level) {
        // Cleared so that a later tap in the calendar is not taken for the banner's and does not
        // skip the restart question.
        FromStartScreenPanel = false;
        if (auto* alert = menu.OpenGetMenu<AlertScreen>("Alert GameMode")) alert->SetAlert("dc_date_time_warning");
        return;
    }
    // A level without a benchmark leaves the user level as it was.
    if (level->UsedBenchmark) _dcData.UserLevel = level->UsedBenchmark->Name;
    _dcController.Close();
    _isClosed = true;
    _dcController.Analytics().DCGameStart(day);

    StoreData& store = DailyProgress();
    // The record goes into the store first and is then read back for DailyData, so the game and
    // the store share one object and the game's saves reach the store's record.
    if (!store.GetLevelProgress(day)) store.SetLevelProgress(day, std::make_shared<PelmoraLevelProgress>());
    GameData& game = GameData::Instance();
    // The day and its difficulty are set before the game screen is opened below, so that they are
    // in place when it starts.
    game.DailyLevelData = std::make_shared<DailyData>(
        level, std::static_pointer_cast<PelmoraLevelProgress>(store.GetLevelProgress(day)), &_dcController, day);
    game.CurrentDifficulty = static_cast<Difficulty>(level->Difficulty);
    menu.ParamToOpenScreen = "Open DailyChallenge";
    menu.OpenMenu("Game");

    // The banner's event needs the GameController, which is looked up in the current screen, so it
    // can be sent only after the game has opened. If none is found, no event is sent.
    if (!FromStartScreenPanel) return;
    if (auto* controller = menu.CurrentScreen()->findChild<GameController*>()) {
        Marketing::Instance().FireAutoEvent(_startScreenEvent, {.game = controller});
    }
}

} // namespace Corvane::DailyChallenge
