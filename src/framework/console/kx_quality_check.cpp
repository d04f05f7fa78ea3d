/*
 * Collects log lines while enabled and draws them, with the frame rate, in one ImGui window. Gui
 * counts the picture, scales the drawing to the design size, draws, and puts the old transform
 * back. The window is either the small frame-rate button or the detail view, whose row of buttons
 * picks the page. The log page works on m_LogDatas, the counts by type and a selected index, which
 * have to change together.
 */
#include "framework/console/kx_quality_check.h"

#include <imgui.h>

#include <cfloat>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "framework/helpers/date_time.h"

REGISTER_COMPONENT(KXQualityCheck);

namespace {

// The shortest time a reading may cover, however small the authored interval is.
constexpr float kMinFPSInterval = 0.05f;
constexpr float kButtonHeight = 30;
constexpr Vec2 kSmallWindow{100, 60}, kDetailWindow{600, 360};

const ImVec4 kLit(1, 1, 1, 1), kUnlit(0.6f, 0.6f, 0.6f, 1), kYellow(1, 0.92f, 0, 1), kRed(1, 0.25f, 0.25f, 1);

// Draws a control with its text white or grey.
template <class Control>
bool Lit(bool lit, Control control) {
  // Pushed and popped around the control alone, so the colour does not reach what is drawn next.
  ImGui::PushStyleColor(ImGuiCol_Text, lit ? kLit : kUnlit);
  const bool pressed = control();
  ImGui::PopStyleColor();
  return pressed;
}

// What follows "###" names a control whose caption keeps changing.
void LogFilter(std::string_view caption, int count, bool& shown) {
  ImGui::SameLine();
  Lit(shown, [&] { return ImGui::Checkbox(fmt::format("{0} [{1}]###{0}", caption, count).c_str(), &shown); });
}

}  // namespace

void KXQualityCheck::GUIResizingTool::BeginGUIResizing() {
  const Vec2 room = ScreenSize() / m_DesignResolution;
  // The smaller ratio lets the whole layout fit. A 1440 x 1920 screen gives 2 and 1.5, so the
  // scale is 1.5, the layout takes 1080 x 1920, and the offset that centres it is (180, 0).
  const float scale = std::min(room.x, room.y);
  m_OldMatrix = TheGui().transform;
  TheGui().transform = m_OldMatrix * GuiTransform{scale, (ScreenSize() - m_DesignResolution * scale) / 2.0f};
}

void KXQualityCheck::GUIResizingTool::EndGUIResizing() { TheGui().transform = m_OldMatrix; }

void KXQualityCheck::Describe(Fields& fields) {
  fields("m_FPSInterval", m_FPSInterval);
  fields("m_ShowDetailWindow", m_ShowDetailWindow);
  fields("m_DetailWindowType", m_DetailWindowType);
}

// Paired with the removal in Disabled; lines logged while the component is disabled are not
// collected.
void KXQualityCheck::Enabled() { Log::OnLine().Add(this, &KXQualityCheck::OnLogMessageReceived); }
void KXQualityCheck::Disabled() { Log::OnLine().Remove(this, &KXQualityCheck::OnLogMessageReceived); }

void KXQualityCheck::OnLogMessageReceived(LogLevel level, std::string_view message,
                                          std::string_view stackTrace) {
  // Any level other than Info and Warning is filed as an error. These names are also the keys of
  // m_LogTypeCounts.
  const char* type = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  const DateTime now = DateTime::Now();
  m_LogDatas.push_back({fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second), type,
                        std::string(message), std::string(stackTrace)});
  ++m_LogTypeCounts[type];
}

void KXQualityCheck::ClearLog() {
  m_LogDatas.clear();
  // The selection is an index into the list just emptied; kept, it would point at an unrelated
  // line once new ones arrive.
  m_SelectedLogIndex = -1;
  // Zeroed and not erased, because CountOf uses at(), which throws for a missing key.
  for (auto& [type, count] : m_LogTypeCounts) count = 0;
}

// An interval of 0 is raised to 0.05 seconds.
void KXQualityCheck::UpdateFPS() { m_FPS.CountPicture(std::max(kMinFPSInterval, m_FPSInterval)); }

void KXQualityCheck::Gui() {
  UpdateFPS();
  GUIResizingTool resizing;
  resizing.BeginGUIResizing();
  TheGui().Open();
  OnGUIProcess();
  resizing.EndGUIResizing();
}

// One window under two titles, so that it keeps its place; the title bar drags it.
void KXQualityCheck::OnGUIProcess() {
  // Applied the first time only, so later drags are not undone.
  ImGui::SetNextWindowPos({m_WindowPosition.x, m_WindowPosition.y}, ImGuiCond_Once);
  // Sets a least size with no upper limit. m_WindowSize is zero until the window is first
  // switched, so till then the content alone decides.
  ImGui::SetNextWindowSizeConstraints({m_WindowSize.x, m_WindowSize.y}, {FLT_MAX, FLT_MAX});
  ImGui::Begin(m_ShowDetailWindow ? "Detail###Console" : "FPS###Console", nullptr,
               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
  m_ShowDetailWindow ? OnGUIWindow_Detail() : OnGUIWindow_FPS();
  m_WindowPosition = {ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
  // ImGui wants End after every Begin, whatever Begin returned.
  ImGui::End();
}

void KXQualityCheck::OnGUIWindow_FPS() {
  const std::string caption = fmt::format("FPS:{:.1f}###Open", m_FPS.Reading());
  if (!ImGui::Button(caption.c_str(), {80, kButtonHeight})) return;
  m_ShowDetailWindow = true;
  // The constraints for this picture are already set, so the new least size counts from the next
  // one.
  m_WindowSize = kDetailWindow;
}

void KXQualityCheck::OnGUIWindow_Detail() {
  const std::string caption = fmt::format("FPS:{}###Close", static_cast<int>(m_FPS.Reading()));
  // Only the flag and size change here; the rest of the detail view is still drawn this once.
  if (ImGui::Button(caption.c_str(), {0, kButtonHeight})) {
    m_ShowDetailWindow = false;
    m_WindowSize = kSmallWindow;
  }
  for (const DetailWindowType page : EnumMembers<DetailWindowType>()) {
    ImGui::SameLine();
    const auto button = [&] {
      return ImGui::Button(std::string(EnumName(page)).c_str(), {0, kButtonHeight});
    };
    // The switch below reads the new value, so a pressed page shows in the same picture, while its
    // caption lights up in the next.
    if (Lit(page == m_DetailWindowType, button)) m_DetailWindowType = page;
  }

  switch (m_DetailWindowType) {
    case DetailWindowType::Console:
      return _DrawConsoleInfo();
    case DetailWindowType::Memory:
      return _DrawMemoryInfo();
    case DetailWindowType::System:
      return _DrawSystemInfo();
    case DetailWindowType::Screen:
      return _DrawScreenInfo();
    case DetailWindowType::Quality:
      return _DrawQualityInfo();
    case DetailWindowType::Environment:
      return _DrawEnvironmentInfo();
  }
}

void KXQualityCheck::_DrawConsoleInfo() {
  // Clearing comes before the counts and the size are read, so the captions and rows below already
  // show an empty log.
  if (ImGui::Button("Clear")) ClearLog();
  LogFilter("Info", CountOf("info"), m_ShowInfoLog);
  LogFilter("Warning", CountOf("warning"), m_ShowWarningLog);
  LogFilter("Error", CountOf("error"), m_ShowErrorLog);

  const int count = static_cast<int>(m_LogDatas.size());
  ImGui::BeginChild("Lines", {0, 165}, true);
  for (int i = 0; i < count; ++i) DrawLogRow(i);
  ImGui::EndChild();

  ImGui::BeginChild("Selected", {0, 100}, true);
  // Rules out -1, which means that nothing is selected. The filters are not consulted, so a
  // selected line stays readable here after its row is hidden.
  if (m_SelectedLogIndex >= 0 && m_SelectedLogIndex < count) {
    const LogData& selected = m_LogDatas[m_SelectedLogIndex];
    // Passed through "%s" so that a percent sign in a message is not taken for a format.
    ImGui::TextWrapped("%s", selected.message.c_str());
    ImGui::TextWrapped("%s", selected.stackTrace.c_str());
  }
  ImGui::EndChild();
}

void KXQualityCheck::DrawLogRow(int index) {
  const LogData& line = m_LogDatas[index];
  const bool isInfo = line.type == "info", isWarning = line.type == "warning";
  // A type that is neither info nor warning falls under the error filter.
  if (!(isInfo ? m_ShowInfoLog : isWarning ? m_ShowWarningLog : m_ShowErrorLog)) return;

  // The rows' radio buttons share one label, so the index gives each an identity of its own;
  // without it ImGui would confuse them. Filtering keeps it stable, since it is the place in
  // m_LogDatas and not on screen.
  ImGui::PushID(index);
  // A click writes this row's index into m_SelectedLogIndex, which the lower pane reads.
  ImGui::RadioButton("", &m_SelectedLogIndex, index);
  ImGui::PopID();
  ImGui::SameLine();
  ImGui::TextColored(isInfo      ? kLit
                     : isWarning ? kYellow
                                 : kRed,
                     "[%s] [%s] %s", line.type.c_str(), line.time.c_str(), line.message.c_str());
}
