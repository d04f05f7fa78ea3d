/*
 * Keeps the labels on show in one list and their glyphs in another, both in order of showing. Show
 * appends to both, Frame ends what is over, and DropForgotten trims the front. Entries are never
 * reordered or removed from the middle, so a label's ticket gives its index by subtraction alone.
 * Drawing only reads these lists and computes each pose from the time, which lets several parts be
 * drawn at once.
 */
#include "screens/run/floating_numbers.h"

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/text/glyph_drawing.h"
#include "engine/text/world_text.h"
#include "screens/run/message_hurt_value.h"

REGISTER_COMPONENT(FloatingNumbers);

FloatingNumbers& FloatingNumbers::Of(Node& parent, const Drawable& looks) {
  if (FloatingNumbers* layer = parent.Get<FloatingNumbers>()) return *layer;
  FloatingNumbers& layer = parent.Add<FloatingNumbers>();
  layer.sortingLayer = looks.sortingLayer;
  layer.sortingOrder = looks.sortingOrder;
  return layer;
}

void FloatingNumbers::Show(Message_HurtValue& label) {
  // A label already on show loses its old entry here and gets a new one at the back, with a new
  // ticket.
  Forget(label);
  const WorldText& text = *label.text;
  const Node& textNode = text.node();
  const Glyphs& glyphs = GlyphsOf(text);
  const double now = Time::Now();
  // The tolerance lets a frame that falls on the end, give or take rounding, count as past it.
  const double endsAt = now + label.hurtValueSeq.Length() - Time::kTolerance;
  // Comparing with the last entry is enough while the order holds: after ends at 5.0 and 6.0, one
  // at 5.5 clears the flag. The first test also keeps back() from being called on an empty list.
  endInOrder &= first == shown.size() || endsAt >= shown.back().endsAt;
  shown.push_back({.label = &label,
                   .labelToWorld = label.node().ToWorld(),
                   .textRight = DirectionAt(textNode.LocalRotation()),
                   .textX = textNode.LocalPosition().x,
                   .sequence = label.hurtValueSeq,
                   .shownAt = now,
                   .endsAt = endsAt,
                   .reach = glyphs.reach,
                   .firstQuad = static_cast<uint32_t>(quads.size()),
                   .quadCount = static_cast<uint32_t>(glyphs.quads.size()),
                   .hidden = !label.IsInPlay()});
  // Appended only now, because the entry above took the old size of quads as its firstQuad.
  quads.insert(quads.end(), glyphs.quads.begin(), glyphs.quads.end());
  // With ticketOfFront at 1, the third entry has index 2 and gets ticket 3.
  label.ticket = ticketOfFront + shown.size() - 1;
}

// The reference may end with the next call, which can clear the tables, so Show copies the glyphs
// at once.
const FloatingNumbers::Glyphs& FloatingNumbers::GlyphsOf(const WorldText& text) {
  const Looks looks{text.Style().color, text.Style().size};
  auto alike = std::ranges::find(laidOut, looks, &std::pair<Looks, GlyphsByText>::first);
  if (alike == laidOut.end()) {
    // A full table is emptied whole. That costs only new layouts, as labels on show have their own
    // copies of the glyphs.
    if (laidOut.size() >= kLooksKept) laidOut.clear();
    alike = laidOut.insert(laidOut.end(), {looks, {}});
  }
  GlyphsByText& texts = alike->second;
  if (const auto found = texts.find(text.Text()); found != texts.end()) return found->second;
  if (texts.size() >= kTextsKept) texts.clear();
  const std::span<const GlyphQuad> quads = text.Quads();
  return texts.try_emplace(text.Text(), Glyphs{{quads.begin(), quads.end()}, text.Reach()}).first->second;
}

FloatingNumbers::Shown* FloatingNumbers::Find(const Message_HurtValue& label) {
  // Ticket 0, set by Forget, always fails here because ticketOfFront starts at 1. The test also
  // keeps the subtraction below from wrapping around.
  if (label.ticket < ticketOfFront + first) return nullptr;
  const size_t index = label.ticket - ticketOfFront;
  return index < shown.size() ? &shown[index] : nullptr;
}

void FloatingNumbers::SetHidden(const Message_HurtValue& label, bool hidden) {
  if (Shown* entry = Find(label)) entry->hidden = hidden;
}

void FloatingNumbers::Forget(Message_HurtValue& label) {
  // The entry stays in place without its label; erasing it would shift the later ones away from
  // their tickets.
  if (Shown* entry = Find(label)) entry->label = nullptr;
  label.ticket = 0;
}

// Ends the sequences that are over, in the order they were shown. While they end in that order, those
// after the first that goes on need no look.
void FloatingNumbers::Frame() {
  const double now = Time::Now();
  // Goes by index with the label copied out, since a Show reached from SequenceEnded could move
  // the list's storage.
  for (size_t i = first; i < shown.size(); ++i) {
    Message_HurtValue* label = shown[i].label;
    if (label && now < shown[i].endsAt && endInOrder) break;
    if (!label || now < shown[i].endsAt) continue;
    // Forgotten before the call, so that a label shown again from within SequenceEnded would keep
    // its new ticket.
    Forget(*label);
    label->SequenceEnded();
  }
  DropForgotten();
  if (first == shown.size()) endInOrder = true;
}

// Once half the list waits to be dropped, the rest moves to the front, glyphs and all.
void FloatingNumbers::DropForgotten() {
  while (first < shown.size() && !shown[first].label) ++first;
  // At least as many entries are dropped as are moved, which keeps the cost per label low. With
  // 150 entries nothing happens at first = 64, but at 75 the front half goes.
  if (first < 64 || 2 * first < shown.size()) return;
  // Glyphs lie in the order of the entries, so the first kept entry's firstQuad is the number of
  // quads before it.
  const uint32_t droppedQuads =
      first < shown.size() ? shown[first].firstQuad : static_cast<uint32_t>(quads.size());
  shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(first));
  quads.erase(quads.begin(), quads.begin() + droppedQuads);
  for (Shown& entry : shown) entry.firstQuad -= droppedQuads;
  // Keeps the tickets valid: after 75 drops ticketOfFront goes from 1 to 76, and the label with
  // ticket 76 moves from index 75 to 0.
  ticketOfFront += first;
  first = 0;
}

void FloatingNumbers::Draw(DrawList& list) { DrawLabels(list, first, shown.size()); }

int FloatingNumbers::PartCount() const {
  // Rounds up: 600 entries give 855 / 256 = 3 parts, the last with 88, and an empty list gives
  // none.
  return static_cast<int>((shown.size() - first + kLabelsInPart - 1) / kLabelsInPart);
}

void FloatingNumbers::DrawPart(DrawList& list, int part) {
  const size_t begin = first + static_cast<size_t>(part) * kLabelsInPart;
  DrawLabels(list, begin, std::min(begin + kLabelsInPart, shown.size()));
}

void FloatingNumbers::DrawLabels(DrawList& list, size_t begin, size_t end) const {
  const double now = Time::Now();
  const Rect& view = list.View();
  for (size_t i = begin; i < end; ++i) {
    const Shown& entry = shown[i];
    if (!entry.label || entry.hidden) continue;
    const HurtValuePose pose = entry.sequence.At(static_cast<float>(now - entry.shownAt));
    const Affine local{entry.textRight * pose.scale,
                       Perpendicular(entry.textRight) * pose.scale,
                       {entry.textX, pose.localY}};
    const Affine matrix = entry.labelToWorld * local;
    // Half the size of an upright box around the turned text. At a quarter turn and scale 1, a
    // reach of (3, 1) becomes (1, 3).
    const Vec2 half = glm::abs(matrix.x) * entry.reach.x + glm::abs(matrix.y) * entry.reach.y;
    if (!Rect::Around(matrix.origin, half).Overlaps(view)) continue;
    DrawGlyphs(list, std::span(quads).subspan(entry.firstQuad, entry.quadCount), matrix,
               kWhite.WithAlpha(pose.alpha));
  }
}
