/*
 * Draws the figure of the node's RigPlayer as a widget, with the canvas's tint and alpha.
 */
#include "engine/widgets/ui_rig.h"

#include "engine/animation/rig_player.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(UIRig);

void UIRig::Created() {
  UIGraphic::Created();
  player = node().Get<RigPlayer>();
  // Otherwise the player would draw the figure as well as this widget.
  player->drawsItself = false;
}

void UIRig::Draw(DrawList& list, const UIContext& context) {
  player->DrawFigure(list, Sprite::kPixelsPerUnit, color * Tint() * kWhite.WithAlpha(context.alpha),
                     material.Get());
}
