/*
 * Carries a Dear ImGui frame from input to triangles. Open places the GUI, feeds it the queued
 * input and starts the frame; Draw ends it, notes where the windows are and copies their triangles
 * into the draw list. Take uses those noted rectangles to decide which events belong to a window,
 * so it judges by the last picture drawn. What it claims waits in pendingEvents for the next Open.
 */
#include "engine/gui/gui_windows.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "engine/scene/world.h"
#include "engine/text/typesetter.h"

namespace {

using Kind = InputEvent::Kind;

constexpr float kLineHeight = 20;  // in the GUI's units

Vec2 ToVec2(ImVec2 v) { return {v.x, v.y}; }

Vertex ToVertex(const ImDrawVert& vertex, const GuiTransform& placement) {
  // The library's colors have straight alpha, while the draw list is given premultiplied ones.
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {placement.ToScreen(ToVec2(vertex.pos)), ToVec2(vertex.uv),
          Premultiply({color.x, color.y, color.z, color.w})};
}

void AddTriangles(const ImDrawList& source, const GuiTransform& placement, DrawList& list) {
  for (const ImDrawCmd& command : source.CmdBuffer) {
    const ImVec4 clip = command.ClipRect;
    // The clip holds left, top, right, bottom with y down, so left and bottom form the lower
    // corner once y is flipped. At scale 1 on a screen 600 high, (10, 20, 110, 70) becomes (10,
    // 530) to (110, 580).
    list.SetClip(Rect{placement.ToScreen({clip.x, clip.w}), placement.ToScreen({clip.z, clip.y})});
    const auto corner = [&](unsigned i) {
      return ToVertex(source.VtxBuffer[source.IdxBuffer[command.IdxOffset + i]], placement);
    };
    for (unsigned i = 0; i < command.ElemCount; i += 3)
      list.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  list.SetClip(std::nullopt);
}

}  // namespace

GuiWindows::GuiWindows(float scale) : context(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name the library neither loads nor saves window places on disk.
  io.IniFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_IsTouchScreen;
  io.ConfigWindowsMoveFromTitleBarOnly = true;

  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 4;
  style.ScrollbarSize = 24;
  LoadFont(scale);
}

GuiWindows::~GuiWindows() { ImGui::DestroyContext(context); }

void GuiWindows::LoadFont(float scale) {
  // Glyphs do not land on whole pixels, so they are drawn finer than they are shown.
  const float texelsPerUnit = 1.5f * scale;
  // Pairs of first and last characters, ended by a zero. Hangul syllables begin at 0xAC00, in the
  // gap between the pairs. It is static because the library keeps the pointer until the atlas is
  // built.
  static constexpr ImWchar kAllButHangul[] = {0x0020, 0x9FFF, 0xFF00, 0xFFEF, 0};

  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig config;
  // The bytes belong to the typesetter's fonts, so the library must not free them.
  config.FontDataOwnedByAtlas = false;
  config.OversampleH = 1;
  for (Typeface typeface : {Typeface::Latin, Typeface::SimplifiedChinese}) {
    const std::string_view file = TheTypesetter().Fonts()[typeface].File();
    io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(file.data()), static_cast<int>(file.size()),
                                   kLineHeight * texelsPerUnit, &config, kAllButHangul);
    // The second typeface is merged into the first, giving one font; a character that both have
    // keeps the glyph of the first.
    config.MergeMode = true;
  }
  // At scale 2 glyphs are made 20 * 3 = 60 texels high and shown at a third of that, which is 20
  // units again.
  io.FontGlobalScale = 1 / texelsPerUnit;

  unsigned char* texels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsAlpha8(&texels, &width, &height);
  fontTexture = std::make_unique<EditableTexture>(width, height);
  fontTexture->Write(0, 0, width, height, texels);
}

void GuiWindows::Open(const GuiTransform& transform) {
  if (std::exchange(isOpen, true)) return;
  placement = transform;
  // The offset is taken off on both sides. A screen of 1280 x 720 with offset (40, 0) and scale 2
  // leaves 600 x 360 units.
  const Vec2 area = (ScreenSize() - 2.f * placement.offset) / placement.scale;
  ImGui::GetIO().DisplaySize = {std::max(area.x, 1.f), std::max(area.y, 1.f)};
  ImGui::GetIO().DeltaTime = kFrameSeconds;
  // NewFrame reads the mouse state, so the input has to be in place before it.
  FeedPointer();
  ImGui::NewFrame();
}

bool GuiWindows::Take(const InputEvent& event) {
  if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) return false;
  const Vec2 point = placement.FromScreen(event.position);
  const bool isOverWindow =
      std::ranges::any_of(shownWindows, [&](const Rect& r) { return r.Contains(point); });
  if (event.kind == Kind::Wheel) {
    if (isOverWindow) pendingEvents.push_back(event);
    return isOverWindow;
  }

  // A finger that lands on a window belongs to the GUI until it lifts, even when it is dragged
  // outside. Other fingers go on to the game meanwhile.
  if (event.kind == Kind::FingerDown && isOverWindow && !heldFinger) heldFinger = event.finger;
  if (event.finger != heldFinger) return false;

  // The finger is let go here, but its release is still queued below; otherwise the library would
  // see the button held down.
  if (event.kind == Kind::FingerUp) heldFinger.reset();
  pendingEvents.push_back(event);
  return true;
}

// The library only sees the state once a frame, so a quick tap is spread over two.
void GuiWindows::FeedPointer() {
  ImGuiIO& io = ImGui::GetIO();
  if (!io.MouseDown[0]) io.MousePos = {-FLT_MAX, -FLT_MAX};  // a lifted finger hovers over nothing
  while (!pendingEvents.empty()) {
    const InputEvent event = pendingEvents.front();
    pendingEvents.pop_front();
    const Vec2 point = placement.FromScreen(event.position);
    io.MousePos = {point.x, point.y};
    io.MouseWheel += event.notches;
    // Moves and wheel turns add up within a frame, while a press or release ends the feeding.
    // Down, move, up gives the press to one frame, and the move with the release to the next.
    if (event.kind == Kind::FingerMoved || event.kind == Kind::Wheel) continue;
    io.MouseDown[0] = event.kind == Kind::FingerDown;
    return;
  }
}

void GuiWindows::Draw(DrawList& list) {
  // Cleared before the early return, so that a picture without windows leaves no rectangle behind
  // to catch input.
  shownWindows.clear();
  if (!std::exchange(isOpen, false)) return;

  ImGui::ErrorCheckEndFrameRecover(nullptr);  // a hook that threw may have left a window open
  ImGui::Render();
  for (const ImGuiWindow* window : context->Windows) {
    if (!window->Active || window->Hidden) continue;
    shownWindows.push_back({ToVec2(window->OuterRectClipped.Min), ToVec2(window->OuterRectClipped.Max)});
  }

  list.Use(fontTexture.get());
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
    AddTriangles(*source, placement, list);
  }
}
