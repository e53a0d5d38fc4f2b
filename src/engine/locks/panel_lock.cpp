#include "engine/locks/panel_lock.h"

namespace engine {
namespace {

constexpr std::string_view kPanel = "p#_btn";

}  // namespace

void PanelLock::show(Clip& device) {
  panelInputBtnReset(device);
  onClick(device, [this, &device](const std::string& part) { panelInputBtnClick(device, part); });
}

void PanelLock::panelInputBtnReset(Clip& device) {
  input_.clear();
  for (int panel = 1; panel <= int(answer().size()); ++panel) device[nameOf(kPanel, panel)].setAlpha(0);
}

void PanelLock::panelInputBtnClick(Clip& device, const std::string& part) {
  const std::optional<int> panel = numberIn(part, kPanel, 1, int(answer().size()));
  if (!panel || device[part].alpha() > 0) return;
  device[part].setAlpha(1);
  input_.push_back(std::to_string(*panel));
  if (!full() || openCheck(input_)) return;
  panelInputBtnReset(device);
  soundPlaySet(kWrongSound);
}

}  // namespace engine
