/*
 * Fills the grid with the won awards when the screen opens, clears the count of new ones and shows
 * a tapped award enlarged in an action sheet. The sheet is emptied and built before the preview
 * goes into it.
 */
#include "events/view/awards/menu_awards.h"

#include "engine/templates.h"
#include "events/view/award_art.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/pictures/picture_frame.h"
#include "ui/popups/custom_action_sheet.h"

namespace {

// Enough for a preview on a dense screen.
constexpr QSize PreviewPixels{900, 900};

} // namespace

void MenuAwards::OnOpen() {
    _grid->SetData(SeasonalEventManager::Instance().GetSeasonalAwards());
    _grid->OnClickItem.Connect(this, [this](int index) { OnClickItem(index); });
    GameData::Instance().SetNewAwards(0);
    Marketing::Instance().FireAutoEvent("show_awards");
}

void MenuAwards::OnClickItem(int index) {
    _grid->StopScroll();
    // This refers into the grid's own list, so it holds only until the next SetData().
    const AwardsList::Award& award = _grid->GetItemByNum(index);
    auto* sheet = MenuController::Instance().OpenGetMenu<CustomActionSheet>("New Game");
    sheet->ClearSheet();
    sheet->SetStandAloneButton("action_bar_cancel", {});
    sheet->Build();

    auto* preview = Templates::Create<PictureFrame>("events/view/awards/AwardPreview.qml", sheet->PictureHolder());
    // An award without an image gets a null picture, so nothing is rendered for an empty path.
    const QImage picture = award.Image.isEmpty() ? QImage() : Svg::Render(award.Image, PreviewPixels).toImage();
    preview->SetupPicture(picture, true, {}, AwardArt::Frame(award.Level));
    sheet->AddTemplate(preview);
    if (!award.Animation.isEmpty()) preview->AddAnimation(AwardArt::Animation(award.Animation));
}

double MenuAwards::AnimateAppear() {
    return GetAnimationTime(AnimationSlideOn(animFader, Down, nullptr));
}

double MenuAwards::AnimateDisappear() {
    return GetAnimationTime(AnimationSlideOut(animFader, Down, nullptr));
}
