/*
 * Runs one game from opening to victory or departure. OnActivate starts or resumes a picture
 * through LoadPicture or LoadSavedGame, which fill the record, set up the grid and share
 * SetupGameForStart. Each stroke changes cells through TryToChangeCell; the grid answers with
 * OnCellUpdated, which saves a first move, plays sounds and checks for the end. Two flags steer
 * much of this: _untouched holds back saving until a cell changes, and IsResult marks the picture
 * as finished.
 */
#include "puzzle/game_controller.h"

#include "economy/happy_hours/happy_hours.h"
#include "engine/app_state.h"
#include "engine/frame/clock.h"
#include "engine/tween/tweens.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "native/corvane_utils.h"
#include "puzzle/game_start.h"
#include "puzzle/model/board_string.h"
#include "puzzle/saved_game.h"
#include "puzzle/victory.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/menu_screen.h"

namespace {

// The fifth counted action saves, and the count starts again.
constexpr int MaxUnsavedActions = 5;
// A stored progress of 1 completes a day or an event level.
constexpr float MostUnfinishedProgress = 0.999F;
constexpr float MisclickSeconds = 2;

} // namespace

GameController::GameController(QQuickItem* parent) : QQuickItem(parent) {}

GameController::~GameController() {
    // The tutorial may lie on top of a day or an event level, which must stay what it is.
    if (!_hasLoadedLevel || !GameData::HasInstance()) return;
    GameData& game = GameData::Instance();
    // LoadPicture counted this level as started; a picture left without a single move is taken
    // back out of the statistics.
    if (_untouched) {
        game.StatisticForLevel(LevelId(), -1);
        game.SaveStatistics();
    }
    // The daily level is dropped only now, because LevelId above reads it.
    game.DailyLevelData.reset();
    game.EventLevelData.reset();
    game.IsMulticolorBasic = false;
}

void GameController::componentComplete() {
    QQuickItem::componentComplete();
    _grid->onCellUpdated.Connect(this, [this](QPoint at) { OnCellUpdated(at); });
    _grid->onCellMistake.Connect(this, [this](QPoint at) { _lives.OnMistake(at); });
    _input.Listen(*_grid->TouchArea());
    ListenToApp();
}

void GameController::ListenToApp() {
    AppEvents::Instance().OnAppFocus.Connect(
        this, [this](bool focus) { _clock.SetBlocked(GameplayClock::Reason::Unfocused, !focus); });
    AppState& app = AppState::Instance();
    app.FocusChanged.Connect(this, [this](bool focus) {
        if (focus) {
            _isQuitReported = false;
            return;
        }
        // A line through the cursor may not survive the loss of focus, as its release might not
        // arrive.
        _input.CancelCursorStroke();
        ReportQuit();
    });
    app.PauseChanged.Connect(this, [this](bool paused) {
        if (paused && IsBeingPlayed()) SaveCurrentGame();
    });
    app.Quitting.Connect(this, [this] {
        if (!IsBeingPlayed()) return;
        SaveCurrentGame();
        ReportQuit();
    });
}

// The app loses its focus on its way out, and that is still one quit.
void GameController::ReportQuit() {
    // The flag is set only while a game is being played, so losing focus elsewhere does not use up
    // the report.
    if (IsBeingPlayed() && !std::exchange(_isQuitReported, true)) Fire("g_game_quit");
}

bool GameController::IsBeingPlayed() const {
    return !IsResult && isVisible();
}

QString GameController::LevelId() const {
    if (const auto& daily = GameData::Instance().DailyLevelData) return daily->LevelId();
    return Picture() ? Picture()->Id() : QString();
}

bool GameController::ZoomEnabled() const {
    return GameData::Instance().IsZoomActive() && Model().IsWide();
}

bool GameController::IsZoomed() const {
    return GameData::Instance().IsZoomActive() && _zoom.Zoomed();
}

float GameController::GetProgress() const {
    if (IsResult) return 1;
    // With 12 of 40 cells right this is 0.3. All 40 right still give 0.999 until IsResult is set,
    // and a picture without solid cells does not divide by zero.
    return std::min(float(GetAmountOfRight()) / float(std::max(1, SolidsTotal())), MostUnfinishedProgress);
}

float GameController::CursorPercentage() const {
    const int set = GetAmountOf(CellState::Marked) + GetAmountOf(CellState::Crossed);
    // A board with nothing set gives 0 rather than a division by zero.
    return set == 0 ? 0 : float(_data.MarkedByCursorCount()) / float(set);
}

QString GameController::GetSomeSolvedColumnDescription() const {
    const auto solved = std::ranges::find_if(Model().Columns(), &CrossColumn::IsComplete);
    return solved == Model().Columns().end() ? QString() : solved->ToString();
}

void GameController::Fire(const QString& event) {
    Marketing::Instance().FireAutoEvent(event, {.game = this});
}

void GameController::OnActivate() {
    MenuController& menu = MenuController::Instance();
    if (!GameData::Instance().IsLockedScreenFade()) CorvaneUtils::SetKeepScreenAwake(true);
    _lives.OnActivate();

    const QString placement = StartOrResumeGame(*this, menu.ParamToOpenScreen);
    // The parameter serves one opening; left in place, it would steer the next activation too.
    menu.ParamToOpenScreen.clear();
    _clock.SetBlocked(GameplayClock::Reason::Covered, false);
    // The zoom and the controls depend on the board's size, so they wait until the picture is
    // loaded.
    _zoom.Init(ZoomEnabled());
    _input.SetupControlsMode();
    _hints.CheckEnvironmentStateForHint();
    if (IsMulticolor()) GameData::Instance().SetMulticolorPlayed(true);
    _colors.SetColors(IsMulticolor() ? Picture()->AlphaColors() : std::vector<Color32>());

    // If an ad is shown, the screen is only prepared now and the entrance runs from the callback.
    // The guarded pointer covers a controller that is destroyed before the ad closes.
    const bool showsAd =
        !placement.isEmpty() && menu.CurrentScreen()->ShowInterstitial(placement, [self = QPointer(this)] {
            if (self) self->OnScreenAppear(false);
        });
    OnScreenAppear(showsAd);
}

void GameController::OnScreenAppear(bool preparationOnly) {
    // Preparing hides the lives and controls but leaves the flag set, so the later full call still
    // animates them. Only LoadPicture sets the flag; a resumed game has no entrance.
    if (_entrancePending) {
        _lives.HideForEntrance();
        if (_controls) _controls->setOpacity(0);
    }
    if (preparationOnly) return;

    if (std::exchange(_entrancePending, false)) {
        _lives.AnimateEntrance();
        if (_controls) {
            Tweens::Kill(_controls);
            _controls->setY(500);
            Tweens::Move(_controls, {_controls->x(), 0}, 0.3).SetEase(Ease::OutBack).SetDelay(0.4);
            Tweens::Fade(_controls, 1, 0.3).SetDelay(0.4);
        }
    }
    RunTutorialIfNeed(*this);
}

void GameController::OnDeactivate() {
    // The stroke is stopped before saving, so the finger that is still down adds nothing to the
    // saved board.
    _input.CancelStroke();
    _clock.SetBlocked(GameplayClock::Reason::Covered, true);
    SaveCurrentGame();
    CorvaneUtils::SetKeepScreenAwake(false);
    if (!IsResult && !MenuController::Instance().IsScreenOpened("Game")) Fire("g_game_quit");
}

void GameController::LoadNewPicture() {
    LoadPicture(GameData::Instance().GetNextPicture());
    Fire("g_startscreen_newgame");
}

void GameController::LoadPicture(const std::shared_ptr<PictureData>& picture) {
    if (!picture || picture->IsEmpty()) return D::LogError(D::Tag::Gameplay, "The level has no picture.");

    GameData& game = GameData::Instance();
    _data = PictureProgressData(picture);
    SetNewGameCounts(_data);
    _grid->SetupForData(*picture, _data.IsMulticolor());
    // The larger of the difficulty's and the picture's own amount of starting crosses applies.
    SetupGameForStart(std::max(game.DifficultyInfo().Crosses(), picture->Crosses), false);

    game.StatisticForLevel(LevelId(), 1);
    // Until the first cell changes nothing is saved, so opening a new picture and leaving does not
    // replace the stored game.
    _untouched = _entrancePending = true;
    Fire("g_game_start");
}

void GameController::SetNewGameCounts(PictureProgressData& record) const {
    record.SetLevelDuration(0);
    record.hintBalance = GameData::HintCountForNewGame();
    record.liveBalance = _lives.ActiveHeartsCount();
    record.gameBonusLives = HappyHours::Controller().BonusLivesCountForNewGame();
    record.gameMode = GameData::Instance().IsHeartlessMode() ? 1 : 0;
}

bool GameController::LoadSavedGame(const QString& text) {
    PictureProgressData fresh;
    SetNewGameCounts(fresh);
    // The record is checked before anything is assigned: on failure the current game stays as it
    // was and the caller gets false.
    std::optional<PictureProgressData> record = RestoreSavedGame(text, fresh);
    if (!record) {
        D::LogError(D::Tag::Gameplay, "Fail on restoring saved game: '" + text + "'");
        return false;
    }
    _data = std::move(*record);
    _grid->SetupForData(*Picture(), _data.IsMulticolor());
    // The saved states go in after the grid has been set up for the picture, and silently, as they
    // are not the player's moves.
    _grid->EditSilently([&](Board& board) { ReadBoardString(_data.statesMap, board, Picture().get()); });
    // No starting crosses are added, since the saved states already hold them. The saved mode
    // applies even if the setting has changed to play with lives.
    SetupGameForStart(0, _data.gameMode == 1);
    _untouched = false;

    if (_hints.HintsTotal() < 3 || _data.liveBalance < _lives.ActiveHeartsCount()) LivesController::CacheRewarded();
    Fire("g_game_continue");
    return true;
}

void GameController::SetupGameForStart(float crossesOnStart, bool forceHeartless) {
    _hasLoadedLevel = true;
    _openedFrom = Marketing::Instance().ScreenFrom();
    IsDisabledDrawing = IsResult = false;
    _unSavedActionsCounter = 0;
    _clock.OnNewGame();
    _zoom.ResetZoom();
    _lives.OnNewGame();
    // The crosses come before SetActive, which clears the undo history, so they cannot be undone.
    _grid->EditSilently([&](Board& board) {
        board.AddStartCrosses(crossesOnStart, [](int count) { return Random::Range(0, count); });
    });
    _classic.SetActive(forceHeartless || GameData::Instance().IsHeartlessMode());
    SetMode(true);
    UpdateCaption();
}

void GameController::UpdateCaption() {
    if (!_caption) return;
    GameData& game = GameData::Instance();
    const auto showText = [this](const QString& text) {
        _caption->SetLocalizationKey({});
        _caption->SetText(text);
    };
    // The first match wins: daily level, event level, own collection, then difficulty.
    if (game.DailyLevelData) return showText(game.DailyLevelData->DateString());
    if (game.EventLevelData) return _caption->SetLocalizationKey(game.EventLevelData->TitleKey());
    if (game.IsMyCollectionGame) return _caption->SetLocalizationKey("mc_title");

    const std::vector<Difficulty> available = GameData::AvailableDifficulties();
    if (available.size() == 1) return showText(MenuController::GetDiffLevelTitle(available.front()));
    _caption->SetLocalizationKey(game.DifficultyInfo().Loc());
}

void GameController::SaveCurrentGame() {
    GameData& game = GameData::Instance();
    if (IsTutorial() || !HasRecord() || _untouched || game.IsMyCollectionGame) return;
    if (game.IsBasic() && game.HasTutorial()) return;

    _clock.Settle();
    // A finished or lost game is stored as empty text, so there is nothing to resume; the progress
    // is 1 for a win and 0 for a loss.
    if (IsResult || _data.liveBalance <= 0) return game.SaveGameProgress({}, IsResult ? 1 : 0);
    _data.statesMap = WriteBoardString(Model(), *Picture());
    // Progress counts only for a hosted level; any other game passes 0.
    game.SaveGameProgress(_data.ToJson(), game.HostedLevel() ? GetProgress() : 0);
}

void GameController::AutoSaveGameIfNeeded() {
    // An untouched game does not even count the action.
    if (_untouched || ++_unSavedActionsCounter < MaxUnsavedActions) return;
    _unSavedActionsCounter = 0;
    SaveCurrentGame();
}

bool GameController::TryToChangeCell(QPoint at) {
    if (_classic.RefusesMark(at)) {
        // Stopping the stroke keeps one drag from being refused again at each further cell.
        _input.Stroke().Cancel();
        return false;
    }
    const StrokeRule& rule = _input.Stroke().Rule();
    if (!rule.ShouldBeAffected(Model().GetCell(at))) return false;
    // The old state must be remembered before SetState overwrites it.
    _classic.AddCancellableAction(at);
    _grid->SetState(at, rule.DragMode(), rule.color);
    return true;
}

void GameController::OnCellUpdated(QPoint at) {
    if (GameData::Instance().IsCursorActivated() && _input.IsPenControl())
        _data.SetCursorMark(at, Model().GetCell(at).state != CellState::Unchecked);
    _classic.RefreshClassicModeData(false);
    // The flag is cleared before the call, because SaveCurrentGame returns at once while it is
    // set. The first move is therefore saved immediately.
    if (std::exchange(_untouched, false)) SaveCurrentGame();

    const CrossColumn::Change column = _grid->CompareRowMap(Model().GetCol(at.x()));
    const CrossColumn::Change row = _grid->CompareRowMap(Model().GetRow(at.y()));
    if (!column.satisfied.empty() || !row.satisfied.empty())
        MenuController::Instance().PlaySound(SoundCode::DigitSolved);
    // This is set before CheckFinish, since the closing animation starts from this cell.
    LastUpdated = at;
    PlayCellSound();
    CheckFinish();

    // CheckFinish may have ended the game; the result animation then takes the place of the line
    // animations.
    if (IsResult && !IsTutorial()) return;
    const bool columnCounts = column.completed && !IsTutorial();
    if (columnCounts) _grid->AnimateColumnSolved(Model().GetCol(at.x()), at.y());
    if (row.completed) _grid->AnimateColumnSolved(Model().GetRow(at.y()), at.x());
    // A cell that completes its row and its column plays this once.
    if (columnCounts || row.completed) MenuController::Instance().PlaySound(SoundCode::RowSolved);
}

void GameController::PlayCellSound() {
    // With no limit set each cell sounds. With a limit of 1, the first cell plays and leaves 0,
    // and the next ones are silent.
    if (_cellSoundsLeft && (*_cellSoundsLeft)-- <= 0) return;
    const SoundCode move = _isMarkMode ? SoundCode::SetDot : SoundCode::SetCross;
    MenuController::Instance().PlaySound(_hints.IsHintMode() ? SoundCode::SetHint : move);
}

void GameController::WithCellSounds(int sounds, const std::function<void()>& changes) {
    _cellSoundsLeft = sounds;
    changes();
    _cellSoundsLeft.reset();
}

void GameController::CheckFinish() {
    if (Model().IsSolved()) FinishPicture();
}

void GameController::FinishPicture() {
    // This comes first: SaveCurrentGame reads it to clear the saved game and store a progress of
    // 1.
    IsResult = true;
    SaveCurrentGame();
    _grid->AnimateShowResult(*Picture(), LastUpdated);
    RecordVictory(*this);
    _zoom.ZoomOut();
    // The finger may still be down, so its stroke is stopped before the win screen opens.
    _input.CancelStroke();
    _grid->SetHighlight({});
    _screen->OpenWinScreen(Picture(), _grid->CellsItem());
}

void GameController::SetMode(bool mark) {
    _isMarkMode = mark;
    // Choosing a tool also leaves hint mode, so callers that need to know about it must ask
    // beforehand.
    _hints.SetIsHintMode(false);
    emit modeChanged();
}

void GameController::ToggleMode() {
    if (!IsResult) SetMode(!_isMarkMode);
}

void GameController::OnClickToggleMode(QQuickItem* modeSwitch) {
    if (IsResult) return;
    // The right half stands for marks, the left for crosses.
    const bool onMarkHalf = modeSwitch->mapFromScene(Input::Instance().PointerPosition()).x() > modeSwitch->width() / 2;
    // In hint mode neither half is lit, so the tap chooses; otherwise it toggles wherever it lands.
    const bool wasHintMode = _hints.IsHintMode();
    // From hint mode, a tap on the right half marks even if marking was the mode before; a toggle
    // would have switched to crosses.
    wasHintMode ? SetMode(onMarkHalf) : ToggleMode();
    MenuController::Instance().PlaySound(GameData::Instance().IsNoVibroSwitchMode() ? SoundCode::CtrlChanged_NoVibro
                                                                                    : SoundCode::CtrlChanged);
    if (!IsTutorial() && FollowsMistakeClosely()) Fire("g_gamescreen_misklick_2sec");
    // The value read before SetMode is used, as hint mode is off by now.
    if (wasHintMode && _hints.OffersCoins()) _hints.CancelSpendCoins();
}

bool GameController::FollowsMistakeClosely() const {
    return Marketing::Instance().TimespanFromEvent(Marketing::EvLastMistakeTime, MisclickSeconds) < MisclickSeconds;
}
