#pragma once

#include "engine/play_controller.h"

namespace engine {

/// The six slots. It keeps no state of its own: the items and the selection are the play controller's.
class ItemBar : public stage::Controller {
 public:
  explicit ItemBar(Clip& clip);

  void menuViewSet();

 private:
  Clip& slotClip(int slot) const { return clip()[nameOf("m#_btn", slot)]; }
  void startSystemMenuSet();
  void menuBtnPressCheck(int slot);
  bool checkerMenuItemUseful(int slot) const;

  PlayController& root_mc;
};

}  // namespace engine
