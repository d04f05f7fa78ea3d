#pragma once

#include <string_view>

#include "framework/core/scene_singleton.h"

class BoxCollider;
class Camera;

// Has the game camera follow the hero without showing anything beyond the map. Its measures of the view,
// taken once, are the battle's yardstick for spawn rings and ranges.
class PlayerCamController : public SceneSingleton<PlayerCamController> {
 public:
  // The names and tags of the trigger strips along the view's edges.
  static constexpr std::string_view TopViewEdge = "TopViewEdge";
  static constexpr std::string_view BottomViewEdge = "BottomViewEdge";
  static constexpr std::string_view LeftViewEdge = "LeftViewEdge";
  static constexpr std::string_view RightViewEdge = "RightViewEdge";

  void Describe(Fields& fields) override;

  Vec2 CheckLimit(Vec2 newpos) const;
  // Whether the point is within the circle through the view's corners.
  bool CheckPointInView(Vec2 targetPoint) const;
  static BoxCollider& CreateEdge(std::string_view name_tag, int edgeLayer, Vec2 localScale, Vec2 localPos,
                                 Node& parent);

  float ViewSizeRadius() const { return viewSizeRadius; }
  float ViewSizeRadiusSqr() const { return viewSizeRadiusSqr; }
  Node& Transform() const { return node(); }

  float MoveSpeed = 10;  // the share of the gap that it closes, a second
  Ref<Node> Target;
  Ref<Camera> mGameCamera;

  float CameraWidth = 0;
  float CameraHeight = 0;
  float HalfCameraWidth = 0;
  float HalfCameraHeight = 0;
  float viewSizeRadius = 10;  // half the diagonal
  float viewSizeRadiusSqr = 10;
  bool isViewPlanes = true;  // flipped by the HUD's debug button

 protected:
  void OnInit() override;
  void LateFrame() override;

 private:
  void InitEdge();
};
