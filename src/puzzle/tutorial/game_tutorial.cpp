/*
 * Runs a script of tutorial steps: a stored level and step pick a TutorialStep, which is put on
 * the board and in the message panel and ends when the player does what its mode asks.
 * LoadCurrentTutorial starts a step, TryToChangeCell and CheckFinish judge the moves, and the ways
 * to end it meet in FinishPicture. That stores the next place, then loads it after a pause or
 * opens the win screen. IsResult is the lock that keeps a step from ending twice or too early.
 */
#include "puzzle/tutorial/game_tutorial.h"

#include "content/pm_data_loader.h"
#include "engine/frame/timers.h"
#include "engine/templates.h"
#include "localization/localization_manager.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "picture/picture_data.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr double PauseBetweenSteps = 0.3;
constexpr double ReadingTime = 3.5;

template <class T>
T& Clamped(const QList<T*>& list, int index) {
    return *list.at(std::clamp(index, 0, int(list.size()) - 1));
}

// The resources are numbered from 1, so num 0 loads PMG/3/1/1 as the level and PMG/3/2/1 as the
// texture.
std::shared_ptr<PictureData> TutorialPicture(int num) {
    const PMDataLoader& content = PMDataLoader::Instance();
    return std::make_shared<PictureData>(content.ResourceLevelData(Format("PMG/3/1/{0}", num + 1)),
                                         content.ResourceTexture(Format("PMG/3/2/{0}", num + 1)));
}

} // namespace

void GameTutorial::componentComplete() {
    GameController::componentComplete();
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvTutuStartTime);
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvTutuStepTime);

    const auto offerSkip = [this] {
        _canSkip = true;
        emit panelsChanged();
    };
    AppEvents::Instance().OnAbTestInit.Connect(this, offerSkip);
    if (AppEvents::Instance().AbTestsInited) offerSkip();

    Input::Instance().TouchBegan.Connect(this, [this](const Touch&) {
        if (_awaitsTap) FinishPicture();
    });
}

QString GameTutorial::Translate(const QString& key) const {
    return LocalizationManager::GetTranslation(key);
}

void GameTutorial::LoadNewPicture() {
    D::Log(D::Tag::Gameplay, "Tutu:LoadNewPicture");
}

const TutorialLevel& GameTutorial::CurrentLevel() const {
    return Clamped(_levels, _progress.x());
}

void GameTutorial::LoadCurrentTutorial() {
    _progress = GameData::Instance().TutorialProgress();
    LoadTutorialLevel(Clamped(CurrentLevel().steps, _progress.y()));
}

void GameTutorial::ResetTutor() {
    // From (2, 3) this goes to (2, 0), and from (2, 0) to (1, 0); level 0 is the lowest.
    GameData::Instance().SetTutorialProgress({std::max(0, _progress.x() - (_progress.y() == 0 ? 1 : 0)), 0});
    LoadCurrentTutorial();
}

void GameTutorial::LoadTutorialLevel(TutorialStep& step) {
    // The old step is taken down while it is still current: its timer could otherwise load a step
    // over the new one. _step has to be set before SetDisableDrawing, which reads it when
    // unlocking.
    _timer.Cancel();
    ClearField();
    _step = &step;
    IsResult = _awaitsTap = false;
    SetDisableDrawing(false);
    SetMode(true);

    Data().liveBalance = Lives().ActiveHeartsCount();
    Lives().OnNewGame();
    _showsHearts = step.showHearts;
    _hintButton->setVisible(step.showHints);
    _hintButton->setEnabled(step.mode != TutorialStep::UseAllHints);
    emit panelsChanged();
    _advice->Show(step);

    LoadBoard();
    if (step.mode == TutorialStep::Wait2Sec) WaitForTap();
    Fire("g_tutorial");
}

// A picture or a size sets up the cells, and a size one row taller than the present board slides
// that row in first. A negative width hides the board, while a size of 0 by 0 leaves the last
// cells in place.
void GameTutorial::LoadBoard() {
    _picture = _step->pictureToLoadNum >= 0 ? TutorialPicture(_step->pictureToLoadNum) : nullptr;
    if (!_picture && _board->AddsOneRow(*_step)) {
        IsDisabledDrawing = true;
        _board->SetupExtraRowForStep(*_step);
        _board->AnimateGridExpandRow([this] {
            IsDisabledDrawing = false;
            SetupGridForStep();
        });
    } else if (_picture || !_step->gridSize.isEmpty()) {
        SetupGridForStep();
    } else if (_step->gridSize.width() < 0) {
        _board->setVisible(false);
    }
}

void GameTutorial::SetupGridForStep() {
    _board->SetupGridForStep(*_step, _picture.get());
    emit _step->customActionOnLoad();
}

void GameTutorial::WaitForTap() {
    // While this is set FinishPicture returns early, which gives the player time to read. A finger
    // already down when the time is up ends the step at once, as it sends no new TouchBegan.
    IsResult = true;
    _timer = Timers::After(this, ReadingTime, [this] {
        IsResult = false;
        _awaitsTap = true;
        emit panelsChanged();
        if (!Input::Instance().Touches().empty()) FinishPicture();
    });
}

void GameTutorial::AddTemplateToField(QQmlComponent* component) {
    _placed.emplace_back(Templates::Create(component, _toClear));
}

void GameTutorial::ClearField() {
    for (QQuickItem* item : std::exchange(_placed, {})) {
        if (!item) continue;
        // Hiding makes a pointer put back what it has changed, before the next step is set up.
        item->setVisible(false);
        Templates::Destroy(item);
    }
    _board->Clear();
}

void GameTutorial::SetDisableDrawing(bool disable) {
    IsDisabledDrawing = disable;
    // Unlocking reads the step, so one must be loaded by then. A step with blockModeSwitchers
    // keeps the switch off even when drawing is allowed.
    _modeSwitch->setEnabled(!disable && !_step->blockModeSwitchers);
}

// FinishPicture and UseAllHints steps allow moves on the whole board, FillHighlights and
// ClickCross only inside a highlight. A move refused for its mode or place also cancels the
// stroke.
bool GameTutorial::TryToChangeCell(QPoint at) {
    const auto mode = FinishMode();
    if (mode == TutorialStep::FinishPicture || mode == TutorialStep::UseAllHints) return TryFreeMove(at);
    if ((mode == TutorialStep::FillHighlights || mode == TutorialStep::ClickCross) && _board->IsHighlighted(at))
        return TryGuidedMove(at);
    Touches().Stroke().Cancel();
    return false;
}

bool GameTutorial::TryGuidedMove(QPoint at) {
    const CrossCell cell = Model().GetCell(at);
    // Only an untouched cell whose answer fits the held tool may change: with the mark, when
    // Mode() is true, a cell that is not solid is refused.
    if (cell.state != CellState::Unchecked || cell.isSolid != Mode()) return false;
    Grid().SetState(at, cell.RightState(), Color32::White);
    if (FinishMode() == TutorialStep::ClickCross && !cell.isSolid) FinishPicture();
    return true;
}

bool GameTutorial::TryFreeMove(QPoint at) {
    if (Model().GetCell(at).state == (Mode() ? CellState::Crossed : CellState::Marked)) return false;
    // Refilled before the cell is set, so that a mistake does not take the last heart.
    if (Data().liveBalance <= 1) Lives().SetLives(Lives().ActiveHeartsCount());
    Grid().SetState(at, Touches().Stroke().Rule().DragMode(), Color32::White);
    return true;
}

void GameTutorial::CheckFinish() {
    // Marks and crosses both count, so a 5 by 1 highlight is filled at 5 set cells. CountSet skips
    // cells off the board, so a highlight must lie wholly on it to be filled.
    const auto isFilled = [this](const QRect& area) { return _board->CountSet(area) == area.width() * area.height(); };
    const auto mode = FinishMode();
    if (mode == TutorialStep::FinishPicture) return GameController::CheckFinish();
    // A step that asks for a tool ends once that tool is held; TutorAnimator calls this when it
    // sees the switch.
    if ((mode == TutorialStep::FillHighlights && std::ranges::all_of(_board->Highlights(), isFilled)) ||
        mode == (Mode() ? TutorialStep::SelectDotMode : TutorialStep::SelectCrossMode))
        FinishPicture();
}

void GameTutorial::OnClickNext() {
    if (FinishMode() == TutorialStep::ClickNext) FinishPicture();
}

void GameTutorial::OnClickHints() {
    if (FinishMode() == TutorialStep::ClickHints) FinishPicture();
}

void GameTutorial::FinishPicture() {
    Touches().CancelStroke();
    const auto mode = FinishMode();
    const bool revealsPicture = _picture && !_picture->texFrom.isNull() &&
                                (mode == TutorialStep::FinishPicture || mode == TutorialStep::FillHighlights);
    // A step ends once, however often its button is tapped before the next one loads.
    if (IsResult || mode == TutorialStep::Nothing || (mode == TutorialStep::FinishPicture && !revealsPicture)) return;

    IsResult = true;
    _awaitsTap = false;
    emit panelsChanged();
    // The next place is stored before the pause, so leaving during it resumes at the next step.
    OnFinishCurrentStep();
    if (!revealsPicture) {
        _timer = Timers::After(this, PauseBetweenSteps, [this] { LoadCurrentTutorial(); });
        return;
    }
    ClearField();
    Grid().AnimateShowResult(*_picture, LastUpdated);
    Screen().OpenWinScreen(_picture, Grid().CellsItem());
}

void GameTutorial::OnFinishCurrentStep() {
    // In a level of 3 steps (1, 1) leads to (1, 2), and that to (2, 0).
    const bool levelGoesOn = _progress.y() + 1 < CurrentLevel().steps.size();
    _progress = levelGoesOn ? _progress + QPoint(0, 1) : QPoint(_progress.x() + 1, 0);
    GameData::Instance().SetTutorialProgress(_progress);
}

void GameTutorial::SkipTutorial() {
    // No step may end or load while the screen slides away: that would store a place in the script again.
    _timer.Cancel();
    IsResult = true;
    Fire("g_tutorial_skip");
    GameData::Instance().SetHasTutorial(false);
    MenuController::Instance().CloseCurrentScreen();
}
