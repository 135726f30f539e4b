/*
 * Ties the names that templates use to the toolkit's component types. One call fills the registry
 * it is given, and nothing is kept here.
 */
#include "engine/ui/UIRegistry.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace velmoria {

// The names are plain strings, independent of the C++ types: renaming a class changes nothing for
// templates, while changing a string cuts off those that use the old one. A new component needs
// both its include and a line here. Selectable and Layout have no entry, only the controls and the
// fitter built on them.
void RegisterUIComponents(ComponentRegistry& registry) {
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasCamera>("CanvasCamera");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<GridLayout>("GridLayout");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<Mask>("Mask");
    registry.Add<PointerRaycaster>("PointerRaycaster");
    registry.Add<RawImage>("RawImage");
    registry.Add<RectMask>("RectMask");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<SizeFitter>("SizeFitter");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
}

}  // namespace velmoria
