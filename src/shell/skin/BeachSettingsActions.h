// The account buttons of the settings card: the player's own cloud upload, clearing the data, and
// the settings of personalised advertising.
#pragma once

#include <string>

#include "base/Event.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class BeachSettingsActions : public Component {
public:
    /// From `y` downwards. In a level there is only the advertising button.
    void Build(Node& parent, const BeachUI::FontPtr& font, bool isMain, float y);

    /// Both do nothing while an upload runs.
    void SyncCloud();
    void OpenClear();
    void SetBusy(bool value);

    /// Raised after an upload, whose login may have replaced the save.
    Event<> RefreshToggles;

private:
    void OnUploaded(bool success, const std::string& errorCode);

    Ref<Button> cloud;
    Ref<Button> clear;
    bool busy = false;
};

}  // namespace velmoria
