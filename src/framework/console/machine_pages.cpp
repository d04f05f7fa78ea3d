// The console's pages about the machine and the application.
#include <imgui.h>

#include "engine/devices/system_info.h"
#include "engine/graphics/graphics_quality.h"
#include "engine/scene/world.h"
#include "framework/console/kx_quality_check.h"
#include "framework/resources/kx_res_mgr.h"

namespace {

// 1,048,576 bytes. The pages divide whole numbers by it, so sizes round down: 1.9 MB shows as 1.
constexpr int64_t kMegabyte = 1 << 20;
// Limits a box's height, not its content; further lines are reached by scrolling.
constexpr int kMostLinesShown = 10;
constexpr const char* kUnknown = "n/a";

// Looked up on each call and dereferenced unchecked, so the devices must be in place before a page
// is drawn.
SystemInfo& System() { return *TheDevices().system; }

// Draws a title and, under it, a bordered box as high as its lines, up to the limit. The title
// also serves as the box's ImGui identity, so two boxes in one window need different titles.
void TitledBox(const char* title, const std::vector<std::string>& lines) {
  const int shown = std::min(static_cast<int>(lines.size()), kMostLinesShown);
  const float height = static_cast<float>(shown) * ImGui::GetTextLineHeightWithSpacing();
  ImGui::TextUnformatted(title);
  // The padding is added for top and bottom; without it the box would be too low for its lines and
  // would scroll.
  ImGui::BeginChild(title, {0, height + 2 * ImGui::GetStyle().WindowPadding.y}, true);
  // Unformatted, so a percent sign in a device's name prints as it is.
  for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
  ImGui::EndChild();
}

}  // namespace

void KXQualityCheck::_DrawMemoryInfo() {
  const HeapUse heap = System().Heap();
  // Unused is what the heap has reserved but not handed out. With 300 MB resident, 120 reserved
  // and 80 used, the page shows 40 free and 260 occupied.
  const int64_t total = System().ResidentBytes(), unused = heap.reserved - heap.used;
  TitledBox("Memory", {fmt::format("总内存：{0} MB", total / kMegabyte),
                       fmt::format("已占用内存：{0} MB", (total - unused) / kMegabyte),
                       fmt::format("空闲中内存：{0} MB", unused / kMegabyte),
                       fmt::format("堆内存总量：{0} MB", heap.reserved / kMegabyte),
                       fmt::format("堆内存已用：{0} MB", heap.used / kMegabyte)});

  // Assets last as long as the world; the loader's hold on them is all there is to let go of.
  if (ImGui::Button("卸载未使用的资源")) KXResMgr::Instance()->Clear();
  ImGui::SameLine();
  // Acts after the figures above were taken, so its effect shows from the next picture.
  if (ImGui::Button("使用GC垃圾回收")) System().TrimHeap();
}

// OpenGL ES tells neither its memory nor its identifiers, and we do not identify devices.
void KXQualityCheck::_DrawSystemInfo() {
  const DeviceDetails device = System().Details();
  // Fourteen lines against a limit of ten, so this box scrolls.
  TitledBox(
      "System",
      {fmt::format("操作系统：{0}", device.operatingSystem),
       fmt::format("系统内存：{0} MB", device.memoryMegabytes), fmt::format("处理器：{0}", device.processor),
       fmt::format("处理器数量：{0}", device.processorCount), fmt::format("显卡：{0}", device.graphicsName),
       fmt::format("显卡类型：{0}", device.graphicsInterface), fmt::format("显存：{0} MB", kUnknown),
       fmt::format("显卡标识：{0}", kUnknown), fmt::format("显卡供应商：{0}", device.graphicsVendor),
       fmt::format("显卡供应商标识码：{0}", kUnknown), fmt::format("设备模式：{0}", device.model),
       fmt::format("设备名称：{0}", device.name), fmt::format("设备类型：{0}", EnumName(device.platform)),
       fmt::format("设备标识：{0}", kUnknown)});
}

void KXQualityCheck::_DrawScreenInfo() {
  // Read afresh for every picture, so a changed refresh rate or screen size shows at once.
  const DeviceDetails device = System().Details();
  TitledBox("Screen",
            {fmt::format("DPI：{0}", device.dotsPerInch),
             fmt::format("分辨率：{0} x {1} @ {2}Hz", ScreenSize().x, ScreenSize().y, device.refreshRate)});
  if (ImGui::Button("全屏")) System().ToggleFullScreen();
}

// Static and apart from the drawing, so the line can be had without a console instance.
std::string KXQualityCheck::QualityCaption() {
  const int level = GraphicsQuality::Level(), last = GraphicsQuality::LevelCount() - 1;
  // With three levels, 0 is tagged lowest, 2 highest and 1 gets no tag. The lowest is tested
  // first, so a single level counts as lowest.
  const char* tag = level == 0 ? "[最低]" : level == last ? "[最高]" : "";
  return fmt::format("图形质量：{0} {1}", GraphicsQuality::LevelName(level), tag);
}

void KXQualityCheck::_DrawQualityInfo() {
  // Both buttons step from this one reading. The caption is built before they are handled, so it
  // names the new level from the next picture on.
  const int level = GraphicsQuality::Level();
  TitledBox("Quality", {QualityCaption()});
  if (ImGui::Button("降低一级图形质量")) GraphicsQuality::SetLevel(level - 1);
  ImGui::SameLine();
  if (ImGui::Button("提升一级图形质量")) GraphicsQuality::SetLevel(level + 1);
}

void KXQualityCheck::_DrawEnvironmentInfo() {
  TitledBox("Environment", {"productName：Outnumbered", "identifier：com.example.outnumbered",
                            "version：" + ApplicationVersion(), "engineVersion：" + ApplicationVersion(),
                            "companyName：Outnumbered"});
  // Button returns true only in the picture in which it is pressed, so Quit is asked for once per
  // click.
  if (ImGui::Button("退出程序")) TheWorld().Quit();
}
