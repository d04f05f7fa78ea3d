/*
 * Measures the camera's view at startup, hangs trigger strips on its borders as children of this
 * node so that they travel with it, and eases the node toward Target late in the frame. OnInit
 * must fill in the sizes before InitEdge places the strips by them.
 */
#include "battle/player/player_cam_controller.h"

#include "battle/run/map_controller.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(PlayerCamController);

namespace {
constexpr float kEdgeThickness = 2;
}

void PlayerCamController::Describe(Fields& fields) {
  fields("MoveSpeed", MoveSpeed);
  fields("Target", Target);
  fields("mGameCamera", mGameCamera);
}

void PlayerCamController::OnInit() {
  // A half height of 5 at an aspect of 0.5 gives a half width of 2.5 and a squared radius of
  // 31.25.
  HalfCameraHeight = mGameCamera->halfHeight;
  HalfCameraWidth = HalfCameraHeight * mGameCamera->Aspect();
  CameraHeight = 2 * HalfCameraHeight;
  CameraWidth = 2 * HalfCameraWidth;
  viewSizeRadius = Length({HalfCameraWidth, HalfCameraHeight});
  viewSizeRadiusSqr = viewSizeRadius * viewSizeRadius;
  InitEdge();
}

void PlayerCamController::InitEdge() {
  const int layer = TheLayers().Find("ViewEdge").value();
  Node& root = Node::Create("EdgeRoot", &node());
  CreateEdge(LeftViewEdge, layer, {kEdgeThickness, CameraHeight}, {-HalfCameraWidth, 0}, root);
  CreateEdge(RightViewEdge, layer, {kEdgeThickness, CameraHeight}, {HalfCameraWidth, 0}, root);
  CreateEdge(TopViewEdge, layer, {CameraWidth, kEdgeThickness}, {0, HalfCameraHeight}, root);
  CreateEdge(BottomViewEdge, layer, {CameraWidth, kEdgeThickness}, {0, -HalfCameraHeight}, root);
}

BoxCollider& PlayerCamController::CreateEdge(std::string_view name_tag, int edgeLayer, Vec2 localScale,
                                             Vec2 localPos, Node& parent) {
  Node& edge = Node::Create(std::string(name_tag), &parent);
  edge.tag = name_tag;
  edge.layer = edgeLayer;
  edge.SetLocalScale(localScale);
  edge.SetLocalPosition(localPos);
  BoxCollider& strip = edge.Add<BoxCollider>();
  strip.isTrigger = true;
  return strip;
}

void PlayerCamController::LateFrame() {
  if (!Target) return;
  // With MoveSpeed 10, a frame of 0.02 s closes a fifth of the gap, and the clamp keeps one longer
  // than 0.1 s from overshooting. The limit is applied last, to the eased position.
  node().SetPosition(
      CheckLimit(Lerp(node().Position(), Target->Position(), Clamp01(Time::Delta() * MoveSpeed))));
}

Vec2 PlayerCamController::CheckLimit(Vec2 newpos) const {
  return MapController::Instance()->KeepInside(newpos,
                                               Rect::Around({0, 0}, {HalfCameraWidth, HalfCameraHeight}));
}

// The circle reaches past the sides, so a point slightly outside the picture can still count.
bool PlayerCamController::CheckPointInView(Vec2 targetPoint) const {
  return DistanceSqr(node().Position(), targetPoint) <= viewSizeRadiusSqr;
}
