/*
 * Shows one card as a square of level tiles and decides when it is finished. SetupWithData() sets
 * the state, builds tiles for an open card and ends in RefreshContent(), which finishes the card
 * once all tiles are complete. Leaving the open state destroys the tiles, so code that uses them
 * has to allow for none. The selection is an index into them and is dropped before their number
 * changes.
 */
#include "events/view/cards/event_grid.h"

#include "base/format.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "events/view/award_art.h"

namespace {

// The first colours go to the easiest levels that the card has.
int ColorIndex(Difficulty difficulty, bool cardHasBasic) {
    // With basic levels on the card, easy, medium and hard give 1, 2 and 3; without them 0, 1 and
    // 2. Expert is 3 either way.
    switch (difficulty) {
        case Difficulty::easy:
            return cardHasBasic;
        case Difficulty::medium:
            return cardHasBasic + 1;
        case Difficulty::hard:
            return cardHasBasic + 2;
        case Difficulty::expert:
            return 3;
        default:
            return 0;
    }
}

} // namespace

EventGrid::GridState EventGrid::SetupWithData(const SeasonalEventCard& card, GridState state,
                                              const ProgressGetter& progressGetter) {
    _finalImage->SetSource(card.FinalImage);
    SetupAnimation(card);
    SetStatus(state);
    if (state != Opened) return state;

    SetupGrid(card.Size);
    const bool hasBasic = std::ranges::count(card.Difficulties, Difficulty::basic) > 0;
    for (int i = 0; i < std::ssize(_cells); ++i) {
        // Capped at the last pair: six colours make three pairs, so an expert level, index 3,
        // takes pair 2, colours 4 and 5.
        const qsizetype pair =
            std::min<qsizetype>(ColorIndex(card.GetDifficulty(i), hasBasic), _palette.size() / 2 - 1);
        _cells[i]->Setup(_palette[2 * pair], _palette[2 * pair + 1], progressGetter(i));
    }
    return RefreshContent(progressGetter);
}

EventGrid::GridState EventGrid::RefreshContent(const ProgressGetter& progressGetter) {
    // Needed for closed and finished cards: all_of is true for an empty list and would turn a
    // closed card into a finished one.
    if (_cells.empty()) return _status;
    for (int i = 0; i < std::ssize(_cells); ++i) _cells[i]->SetProgress(progressGetter(i));
    if (std::ranges::all_of(_cells, &EventGridCell::IsCompleted)) SetStatus(Finished);
    emit changed();
    return _status;
}

void EventGrid::SetupAnimation(const SeasonalEventCard& card) {
    if (card.GifAnimation.isEmpty() || _finalImageAnim->HasData()) return;
    _finalImageAnim->OnStateChanged.Connect(this, [this](AnimatedGifImage::State state) {
        _finalImageAnim->setVisible(state == AnimatedGifImage::State::Playing);
    });
    _finalImageAnim->SetGifAsset(AwardArt::Animation(card.GifAnimation), false);
}

void EventGrid::SetStatus(GridState status) {
    _status = status;
    if (status != Opened) SetupGrid(0);
    if (status == Finished && _finalImageAnim->HasData()) _finalImageAnim->LoadAssetIfNeed();
    emit changed();
}

void EventGrid::SetupGrid(int size) {
    Select(std::nullopt);
    _size = size;
    // Tiles go from the back, so the rest keep the index that their click handlers captured: from
    // side 3 to 2, tiles 8 to 4 go.
    for (; std::ssize(_cells) > size * size; _cells.pop_back()) Templates::Destroy(_cells.back());
    for (int i = static_cast<int>(_cells.size()); i < size * size; ++i) {
        _cells.push_back(Templates::Create<EventGridCell>(_cellTemplate, _gridLayout, {{"index", i}}));
        _cells.back()->Clicked.Connect(this, [this, i] { Select(i); });
    }
}

void EventGrid::OnAppear() {
    _inView = true;
    emit changed();
    const auto unsolved = [this](int cell) { return cell < std::ssize(_cells) && !_cells[cell]->IsCompleted(); };
    if (unsolved(_latestSelected)) return Select(_latestSelected);
    for (int i = 0; i < std::ssize(_cells); ++i) {
        if (unsolved(i)) return Select(i);
    }
}

void EventGrid::OnBecameInactive() {
    Select(std::nullopt);
    _inView = false;
    emit changed();
}

void EventGrid::Select(std::optional<int> cell) {
    // Tapping the selected tile again ends here and so does not restart its pulse.
    if (cell == _selected) return;
    if (_selected) _cells[*_selected]->SetSelected(false);
    _selected = cell;
    // _latestSelected is left as it was, so OnAppear() can select the same tile when the card
    // comes back.
    if (!cell) return;
    _cells[*cell]->SetSelected(true);
    _latestSelected = *cell;
}

Tween EventGrid::AnimateSolved() {
    Tweens::Kill(this, true);
    return Tweens::Sequence(this)
        .AppendInterval(0.5)
        .Append(Tweens::Scale(this, 0.4, 0.35).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(this, 1, 0.4).SetEase(Ease::OutBack));
}

QString EventGrid::ProgressText() const {
    if (!_inView || _cells.empty()) return {};
    return Format("{0}/{1}", std::ranges::count_if(_cells, &EventGridCell::IsCompleted), _cells.size());
}
