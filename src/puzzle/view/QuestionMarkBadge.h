// Shows a bucket's question mark for as long as its colour is hidden, which the world view does
// by disabling the bucket's atlas renderer.
#pragma once

#include "engine/scene/Component.h"

namespace velmoria {

class PeloraAtlasRenderer;

class QuestionMarkBadge : public Component {
public:
    void ReadFields(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    Ref<PeloraAtlasRenderer> atlas_;
    Ref<Node> badge_;
};

}  // namespace velmoria
