/*
 * Guards small edits of nodes and widgets with IsPresent, so that a null or destroyed receiver is
 * skipped, and converts colours and texts. The single-axis setters read the current vector back
 * and replace one coordinate. ToInt and ToFloat share ToNumber, which, like ToBool, tells a view
 * without data from a text that fails to parse.
 */
#include "framework/helpers/kx_method_ext.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/graphics/sprite_view.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/ui_rect.h"
#include "engine/widgets/ui_scroll_view.h"
#include "framework/helpers/text.h"
#include "framework/resources/atlas_mgr.h"

namespace {

// from_chars takes neither leading white space nor a plus sign, so both are removed first; "+-5"
// keeps its plus and therefore throws. The whole remainder must be consumed: "12px" stops at the p
// and throws, as does a number out of range.
template <class Number>
Number ToNumber(std::string_view text) {
  if (!text.data()) return 0;
  std::string_view digits = Trimmed(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  Number number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end) throw std::invalid_argument("not a number: " + std::string(text));
  return number;
}

// tolower is undefined for negative values other than EOF, hence the unsigned char parameter. Only
// the text is folded, so the word must come in lower case.
bool SpellsWord(std::string_view text, std::string_view lowerCaseWord) {
  return std::ranges::equal(Trimmed(text), lowerCaseWord, {},
                            [](unsigned char c) { return std::tolower(c); });
}

// Rounds down: 0.5 gives 127.5 and so 127. The channel must lie within 0..1, because nothing is
// clamped here.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lrint(std::floor(channel * 255))); }

}  // namespace

void KXMETHODExt::SetPositionX(Node* t, float x) {
  if (IsPresent(t)) t->SetPosition({x, t->Position().y});
}

void KXMETHODExt::SetPositionY(Node* t, float y) {
  if (IsPresent(t)) t->SetPosition({t->Position().x, y});
}

void KXMETHODExt::SetLocalPositionX(Node* t, float x) {
  if (IsPresent(t)) t->SetLocalPosition({x, t->LocalPosition().y});
}

void KXMETHODExt::SetLocalPositionY(Node* t, float y) {
  if (IsPresent(t)) t->SetLocalPosition({t->LocalPosition().x, y});
}

void KXMETHODExt::SetAnchoredPositionX(UIRect* t, float x) {
  if (IsPresent(t)) t->SetAnchoredPosition({x, t->AnchoredPosition().y});
}

void KXMETHODExt::SetAnchoredPositionY(UIRect* t, float y) {
  if (IsPresent(t)) t->SetAnchoredPosition({t->AnchoredPosition().x, y});
}

void KXMETHODExt::SetAlpha(SpriteView* sr, float alpha) {
  if (IsPresent(sr)) sr->color.a = alpha;
}

void KXMETHODExt::SetAlpha(UIGraphic* g, float alpha) {
  if (IsPresent(g)) g->color.a = Clamp01(alpha);
}

float KXMETHODExt::GetAlpha(const UIGraphic* g) { return IsPresent(g) ? g->color.a : 0; }

bool KXMETHODExt::SetSprite(UIImage* image, std::string_view spriteName, std::string_view atlasName) {
  if (!IsPresent(image)) return false;
  image->sprite = SpTools::GetSprite(spriteName, atlasName);
  return static_cast<bool>(image->sprite);
}

// Without content the enabled state is left alone. Content of 300 x 500 in a view of 300 x 400 has
// an excess of (0, 100), and one positive axis is enough.
void KXMETHODExt::CheckIfCanScroll(UIScrollView* scrollRect) {
  if (!IsPresent(scrollRect) || !scrollRect->Content()) return;
  const Vec2 excess = scrollRect->Content()->Size() - scrollRect->rect().Size();
  scrollRect->SetEnabled(excess.x > 0 || excess.y > 0);
}

std::optional<std::vector<Node*>> KXMETHODExt::GetChilds(Node* t, const Test<Node*>& predicate) {
  if (!IsPresent(t)) return std::nullopt;
  std::vector<Node*> children;
  FindAllNonAlloc(t->Children(), predicate, children);
  return children;
}

// Starting at each child keeps t itself out of the results.
void KXMETHODExt::GetAllChildRecurse(Node* t, std::vector<Node*>& results) {
  if (!IsPresent(t)) return;
  for (Node* child : t->Children()) child->ForEachBelow([&](Node& node) { results.push_back(&node); });
}

void KXMETHODExt::ExecuteToEnd(Routine& e) {
  while (e && e.Step()) continue;
}

Color32 KXMETHODExt::ToColor32(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color KXMETHODExt::ToColor(Color32 color32) {
  return {color32.r / 255.0f, color32.g / 255.0f, color32.b / 255.0f, color32.a / 255.0f};
}

int KXMETHODExt::ToInt(std::string_view s) { return ToNumber<int>(s); }

float KXMETHODExt::ToFloat(std::string_view s) { return ToNumber<float>(s); }

// The digits must match exactly, while the words may have any case and white space around them: "
// TRUE " is true, but " 1 " throws.
bool KXMETHODExt::ToBool(std::string_view s) {
  if (s == "1" || SpellsWord(s, "true")) return true;
  if (s == "0" || SpellsWord(s, "false") || !s.data()) return false;
  throw std::invalid_argument("neither true nor false: " + std::string(s));
}
