/*
 * Holds the chosen number of stars in starNum, which a tap on a star sets and DrawStars shows.
 * Submit passes the number to the platform and Cancel does not; both report an event and close the
 * view.
 */
#include "screens/legacy/PanelRateBox.h"

#include "base/Log.h"
#include "engine/assets/Fields.h"
#include "framework/platform/AdsMgr.h"

namespace velmoria::legacy {

void PanelRateBox::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    fields.Read("btnSubmit", btnSubmit);
    fields.Read("btnCancel", btnCancel);
    fields.Read("btnStars", btnStars);
    fields.Read("starNum", starNum);
}

void PanelRateBox::Awake() {
    btnSubmit->AddEvent([this](Node&) { Submit(); });
    btnCancel->AddEvent([this](Node&) { Cancel(); });
    for (int i = 0; i < std::ssize(btnStars); ++i) {
        // Each handler has its own copy of i, so the button at index 2 chooses 3 stars.
        btnStars[i]->AddEvent([this, i](Node&) { Choose(i + 1); });
    }
    // Shows the starting number before the first tap.
    DrawStars();
}

void PanelRateBox::Submit() {
    Log::Info("用户评分: {} 星", starNum);
    AdsMgr::Create().ShowRateBox(starNum);
    AdsMgr::Create().TrackEvent("game", "RateBoxSubmit");
    CloseUI();
}

void PanelRateBox::Cancel() {
    AdsMgr::Create().TrackEvent("game", "RateBoxCancel");
    CloseUI();
}

void PanelRateBox::Choose(int stars) {
    starNum = stars;
    DrawStars();
    Log::Info("选中 {} 星", starNum);
}

void PanelRateBox::DrawStars() {
    for (int i = 0; i < std::ssize(btnStars); ++i) {
        // With starNum at 3, the stars at index 0 to 2 are lit and the rest are dark.
        btnStars[i]->GetNode().Child(0).SetActive(i < starNum);
    }
}

}  // namespace velmoria::legacy
