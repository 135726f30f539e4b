/*
 * Reads three buttons from the template and makes each open its view through UIMgr. ReadFields has
 * to run before Awake, which dereferences all three.
 */
#include "screens/legacy/PanelHome.h"

#include "engine/assets/Fields.h"
#include "framework/ui/UIMgr.h"

namespace velmoria::legacy {
namespace {

void OpenOnClick(IButton& button, UIID view) {
    // The lambda holds its own copy of view, because it outlives this call.
    button.AddEvent([view](Node&) { UIMgr::Instance()->OpenView(view); });
}

}  // namespace

void PanelHome::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    fields.Read("btnRank", btnRank);
    fields.Read("btnSettings", btnSettings);
    fields.Read("btnRate", btnRate);
}

void PanelHome::Awake() {
    OpenOnClick(*btnRank, UIID::PanelRank);
    OpenOnClick(*btnSettings, UIID::PanelSettings);
    OpenOnClick(*btnRate, UIID::PanelRateBox);
}

}  // namespace velmoria::legacy
