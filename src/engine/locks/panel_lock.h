#pragma once

#include "engine/locks/lock.h"

namespace engine {

/// Panels `p1_btn`, `p2_btn` and so on, to be lit in order, each once. A dark panel has alpha 0.
class PanelLock : public TypedLock {
 public:
  PanelLock(Scene& scene, LockRule rule) : TypedLock(scene, std::move(rule)) {}

  /// For the unsolved device.
  void show(Clip& device);

 private:
  void panelInputBtnReset(Clip& device);
  void panelInputBtnClick(Clip& device, const std::string& part);
};

}  // namespace engine
