#include "screens/run/panel_loading.h"

#include "engine/engine.h"
#include "engine/widgets/ui_image.h"

REGISTER_WINDOW(Panel_Loading, "UI/Prefabs/Panel_Loading/Panel_Loading");

void Panel_Loading::Describe(Fields& fields) { fields("loadingBar", loadingBar); }

void Panel_Loading::SetPercent(float v) { loadingBar->fill = v; }
