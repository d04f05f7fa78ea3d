#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gui/immediate_gui.h"
#include "framework/console/frame_rate.h"
#include "framework/core/scene_singleton.h"

NAMED_ENUM(DetailWindowType, Console, Memory, System, Screen, Quality, Environment);

// The developer console: a small frame-rate window that opens into pages on the log and the machine.
// It is in the scene only when the game is started with --console.
class KXQualityCheck final : public SceneSingleton<KXQualityCheck> {
 public:
  struct LogData {
    std::string time;
    std::string type;  // "info", "warning" or "error"
    std::string message;
    std::string stackTrace;  // of a line that reports a fault; empty for the others
  };

  // Fits the 720 x 1280 units that the console is laid out in onto the middle of the screen.
  struct GUIResizingTool {
    static constexpr Vec2 m_DesignResolution{720, 1280};

    void BeginGUIResizing();
    void EndGUIResizing();

    GuiTransform m_OldMatrix;
  };

  void Describe(Fields& fields) override;

  const std::vector<LogData>& LogDatas() const { return m_LogDatas; }
  // The quality page's line: the level's name, tagged at either end.
  static std::string QualityCaption();
  int CountOf(const std::string& type) const { return m_LogTypeCounts.at(type); }
  void ClearLog();

 private:
  void OnInit() override {}
  void Enabled() override;
  void Disabled() override;
  void Gui() override;

  void OnLogMessageReceived(LogLevel level, std::string_view message, std::string_view stackTrace);
  void UpdateFPS();

  void OnGUIProcess();
  void OnGUIWindow_FPS();
  void OnGUIWindow_Detail();
  void _DrawConsoleInfo();
  void DrawLogRow(int index);
  static void _DrawMemoryInfo();
  static void _DrawSystemInfo();
  static void _DrawScreenInfo();
  static void _DrawQualityInfo();
  static void _DrawEnvironmentInfo();

  FrameRateMeter m_FPS;
  float m_FPSInterval = 0.5f;
  bool m_ShowDetailWindow = false;
  // Where the window stands and the least size it takes, in design units; it grows to fit its content.
  Vec2 m_WindowPosition{0};
  Vec2 m_WindowSize{0};
  DetailWindowType m_DetailWindowType = DetailWindowType::Console;

  std::vector<LogData> m_LogDatas;
  std::map<std::string, int> m_LogTypeCounts{{"info", 0}, {"warning", 0}, {"error", 0}};
  int m_SelectedLogIndex = -1;
  bool m_ShowInfoLog = true;
  bool m_ShowWarningLog = true;
  bool m_ShowErrorLog = true;
};
