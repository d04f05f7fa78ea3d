#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/component.h"

class DrawList;
class Material;
class SortGroup;

// A component that puts something into the picture while it is in play. Drawables go back to front by
// the render queue of their material, then sorting layer, then sorting order, then (on a layer sorted
// by y) the height of their node, and last by when they entered play. An override of Enabled, Disabled or
// Reparented must call this class's.
class Drawable : public Component {
 public:
  void Describe(Fields& fields) override;

  // A world rectangle around all that Draw would add, for culling. By default it is never culled.
  virtual Rect Bounds() const;
  // Adds triangles in world coordinates. It must not switch drawables or cameras on or off.
  virtual void Draw(DrawList& list) = 0;
  // Starts bringing what Draw reads into the cache; the renderer calls it a few drawables ahead, since
  // a crowd's drawables and their nodes lie scattered in memory.
  virtual void FetchAhead() const;

  // Most drawables come whole. One with a great deal to draw may come in parts (it sets `comesInParts`),
  // drawn one after the other by DrawPart and perhaps on different threads, each as much work as
  // `PartWeight` ordinary drawables, so that the threads get even shares. Neither count may change
  // between culling and drawing.
  virtual int PartCount() const { return 1; }
  virtual int PartWeight() const { return 1; }
  virtual void DrawPart(DrawList& list, int /*part*/) { Draw(list); }

  SortingLayer sortingLayer;
  int sortingOrder = 0;    // -32768 to 32767
  Ref<Material> material;  // none is the default shader

 protected:
  void Enabled() override;
  void Disabled() override;
  void Reparented() override { groupsAreKnown = false; }
  // One that has nothing to draw for a while leaves the renderer's list, so that culling it costs
  // nothing; it keeps its place in the order of drawing.
  void SetIdle(bool value);

  // An overlay belongs to no camera: it is drawn after them all, in screen pixels from the bottom left.
  bool isOverlay = false;
  // Set by a class whose Draw writes only to the list and logs nothing, and whose reads are up to date
  // once it has been culled (the queue refreshes its node's transform). A long queue of such drawables
  // is drawn in pieces on several threads.
  bool drawsOnAnyThread = false;
  bool comesInParts = false;

 private:
  friend class DrawQueue;
  friend class Renderer;
  friend class SortGroup;

  void FindGroups();

  bool groupsAreKnown = false;
  bool idle = false;
  int listIndex = -1;
  uint32_t serial = 0;
  const SortGroup* holdingGroup = nullptr;  // the outermost that holds its members together
  const SortGroup* looseGroup = nullptr;    // the nearest that does not
};
