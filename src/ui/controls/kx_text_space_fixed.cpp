/*
 * Replaces the spaces in a label's text with no-break spaces each time the label is about to be
 * laid out.
 */
#include "ui/controls/kx_text_space_fixed.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_text.h"

REGISTER_COMPONENT(KXTextSpaceFixed);

void KXTextSpaceFixed::Created() {
  m_Text = node().Get<UIText>();
  if (m_Text) m_Text->beforeLayout.Add(this, &KXTextSpaceFixed::JoinWords);
}

void KXTextSpaceFixed::JoinWords() {
  // Once replaced, the text holds no plain space, so later layouts stop here and do not set it
  // again.
  if (!IsEnabled() || m_Text->Text().find(' ') == std::string::npos) return;
  std::string joined = m_Text->Text();
  // The search can resume at the same place, because the inserted bytes contain no space.
  for (size_t at = 0; (at = joined.find(' ', at)) != joined.npos;) joined.replace(at, 1, kno_breaking_space);
  m_Text->SetText(joined);
}
