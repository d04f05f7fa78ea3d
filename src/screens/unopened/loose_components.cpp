/*
 * Holds unrelated components that share no state. Some only describe their fields; the others
 * switch nodes on and off or recolour a skeleton when they start.
 */
#include "screens/unopened/loose_components.h"

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "ui/controls/kx_ui_listeners.h"

REGISTER_COMPONENT(Identify_finishItem);
REGISTER_COMPONENT(GameRecordItem);
REGISTER_COMPONENT(BGColliderCheck);
REGISTER_COMPONENT(BarController);
REGISTER_COMPONENT(SceneTest);
REGISTER_COMPONENT(TestSkeleonVert);

void Identify_finishItem::Describe(Fields& fields) {
  fields("ManHead", ManHead);
  fields("GhostHead", GhostHead);
  fields("ManTitle", ManTitle);
  fields("GhostTitle", GhostTitle);
  fields("ManImg", ManImg);
  fields("GhostImg", GhostImg);
  fields("ManMvp", ManMvp);
  fields("ghostMvp", ghostMvp);
}

void Identify_finishItem::SetItem(Ref<Sprite> uiHead, bool isMan, bool /*isMvp*/) {
  // Both sides are set on each call, so a cell that showed the man before leaves nothing of him
  // behind when it is reused for the ghost.
  ManHead->SetActive(isMan);
  ManTitle->SetActive(isMan);
  ManImg->SetEnabled(isMan);
  GhostHead->SetActive(!isMan);
  GhostTitle->SetActive(!isMan);
  GhostImg->SetEnabled(!isMan);

  UIImage& head = isMan ? *ManImg : *GhostImg;
  head.sprite = uiHead;
  // The size comes from the sprite, so the sprite has to be assigned first.
  head.SetNativeSize();
}

void GameRecordItem::Describe(Fields& fields) { fields("number", number); }

void BGColliderCheck::OnInit() {
  ListenForClicks();
  node().SetActive(false);
}

// Both OnInit and Started come here. However often OnBGClick runs for one tap, the node just ends
// up inactive.
void BGColliderCheck::ListenForClicks() {
  SpriteClickHelper::Get(&node())->__OnPointerClick.Add(this, [this](const UIEvent&) { OnBGClick(); });
}

void BarController::Describe(Fields& fields) {
  fields("image", image);
  fields("maxFill", maxFill);
  fields("nowFill", nowFill);
}

void TestSkeleonVert::Started() {
  // A reference, so the assignment below recolours the skeleton itself. The log has to come before
  // it to show the old colour.
  Color& color = Ref<Skeleton>(node().Get<Skeleton>())->color;
  Log::Info("skelton R:{0}G:{1}B:{2}", color.r, color.g, color.b);
  color = kBlack;
}
