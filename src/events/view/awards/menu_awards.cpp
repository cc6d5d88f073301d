#include "events/view/awards/menu_awards.h"

#include "engine/items/tappable.h"
#include "engine/templates.h"
#include "events/view/award_art.h"
#include "localization/localization_manager.h"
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
    const auto awards = SeasonalEventManager::Instance().GetSeasonalAwards();
    _emptyContentIndicator->setVisible(awards.empty());
    for (const auto& award : awards | std::views::reverse) AddCell(award);
    GameData::Instance().SetNewAwards(0);
    Marketing::Instance().FireAutoEvent("show_awards");
}

void MenuAwards::AddCell(const SeasonalEventManager::AwardSeasonal& award) {
    const QString date = Format(LocalizationManager::GetTranslation("date_format"), award.Date.Day(),
                                award.Date.Month(), award.Date.Year());
    auto* cell = Templates::Create<Tappable>(_cellTemplate, _grid,
                                             {{"picture", award.Image},
                                              {"frame", AwardArt::Frame(award.Level)},
                                              {"titleKey", award.EventName},
                                              {"date", date}});
    cell->Clicked.Connect(this, [award] { Preview(award); });
}

void MenuAwards::Preview(const SeasonalEventManager::AwardSeasonal& award) {
    auto* sheet = MenuController::Instance().OpenGetMenu<CustomActionSheet>("New Game");
    sheet->ClearSheet();
    sheet->SetStandAloneButton("action_bar_cancel", {});
    sheet->Build();

    auto* preview = Templates::Create<PictureFrame>("events/view/awards/AwardPreview.qml", sheet->PictureHolder());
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
