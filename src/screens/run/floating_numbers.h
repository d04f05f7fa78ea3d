#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/text/text_layout.h"
#include "screens/run/hurt_value_sequence.h"

class Message_HurtValue;
class WorldText;

// Draws the floating labels of one pool as a single drawable. A large crowd keeps thousands of numbers in
// the air; as a drawable, a transform and a sequence of tweens each, they cost more than the crowd they
// float over. The labels stay pooled nodes that carry their text and looks: this keeps, side by side and
// in the order they were shown, where each one stands, its glyphs and when it began, works its pose out
// from the game clock as it draws, and hands each back to the pool when its sequence is over. Numbers
// shown later are drawn over those shown before.
class FloatingNumbers final : public Drawable {
 public:
  FloatingNumbers() {
    drawsOnAnyThread = true;
    comesInParts = true;
  }

  // The layer of the labels below that node, made on first use with the looks of the label's text.
  static FloatingNumbers& Of(Node& parent, const Drawable& looks);

  // Plays the label's sequence from the start, with its text as it stands and its node where it stands.
  // A label that is showing starts afresh.
  void Show(Message_HurtValue& label);
  // While its node is out of play a label is not drawn, but its sequence runs on.
  void SetHidden(const Message_HurtValue& label, bool hidden);
  // The label is gone, or shows no longer.
  void Forget(Message_HurtValue& label);

  void Draw(DrawList& list) override;
  // A crowd's numbers are drawn in parts on several threads, each about as much work as that many other
  // drawables.
  int PartCount() const override;
  int PartWeight() const override { return kLabelsInPart; }
  void DrawPart(DrawList& list, int part) override;

 private:
  struct Shown {
    Message_HurtValue* label;  // null once forgotten
    Affine labelToWorld;       // the label's node, fixed while it shows
    Vec2 textRight;            // the text node's local x axis
    float textX;               // and its place across its parent, which the sequence leaves alone
    HurtValueSequence sequence;
    double shownAt;  // on the game clock
    double endsAt;
    Vec2 reach;  // from the text's origin to its farthest glyph, in any direction
    uint32_t firstQuad;
    uint32_t quadCount;
    bool hidden;
  };

  static constexpr int kLabelsInPart = 256;

  // A text as the labels lay it out: they are copies of one template, so the same text in the same
  // colour and size always comes out the same, and a crowd's damage numbers are mostly the same few.
  struct Glyphs {
    std::vector<GlyphQuad> quads;
    Vec2 reach;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using GlyphsByText = std::unordered_map<std::string, Glyphs, TextHash, std::equal_to<>>;
  // What besides the text decides its glyphs: critical numbers are larger.
  struct Looks {
    Color color;
    float size;
    bool operator==(const Looks&) const = default;
  };
  static constexpr size_t kLooksKept = 16;
  static constexpr size_t kTextsKept = 1024;  // in each of them

  void Frame() override;
  void DrawLabels(DrawList& list, size_t begin, size_t end) const;
  Shown* Find(const Message_HurtValue& label);
  const Glyphs& GlyphsOf(const WorldText& text);
  void DropForgotten();

  // Oldest first; those before `first` are forgotten and wait to be dropped, with their glyphs.
  std::vector<Shown> shown;
  std::vector<GlyphQuad> quads;
  size_t first = 0;
  uint64_t ticketOfFront = 1;  // the ticket of shown[0]; tickets count every showing
  // Whether the sequences end in the order they began, as they do when they all last alike.
  bool endInOrder = true;
  std::vector<std::pair<Looks, GlyphsByText>> laidOut;
};
