/*
 * Keeps the awards and fills a grid cell from each by its index, with the picture, a frame by
 * level, the name key and a formatted date.
 */
#include "events/view/awards/awards_list.h"

#include "base/format.h"
#include "events/view/award_art.h"
#include "localization/localization_manager.h"

void AwardsList::SetData(std::vector<Award> awards) {
    _awards = std::move(awards);
    ShowItems(static_cast<int>(_awards.size()));
}

CellDataContainer AwardsList::Content(int index) const {
    const Award& award = GetItemByNum(index);
    // The translation chooses the order of the parts: {0} is the day, {1} the month and {2} the
    // year.
    const QString date = Format(LocalizationManager::GetTranslation("date_format"), award.Date.Day(),
                                award.Date.Month(), award.Date.Year());
    return {.Drawing = award.Image, .Frame = AwardArt::Frame(award.Level), .Texts = {award.EventName, date}};
}
