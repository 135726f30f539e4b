// Drives a template's stamina and coin bar, once a second. Interface/parts/infoBar.prefab is one.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

class PortInfoBar : public Component {
protected:
    void OnEnable() override { nextUpdate = 0; }
    void Start() override;
    void Update() override;

private:
    void Refresh();

    double nextUpdate = 0;
};

}  // namespace velmoria
