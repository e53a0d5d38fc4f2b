#include "engine/locks/lock.h"

#include <utility>

namespace engine {

using stage::Pointer;

bool Lock::openCheck(const Code& input) {
  if (!rule_.answer.matches(input)) return false;
  rule_.solved = true;
  rule_.opened();
  soundPlaySet(rule_.sound);
  scene_.play().refreshDataCheck();
  return true;
}

void Lock::onClick(Clip& device, std::function<void(const std::string&)> handler) {
  device.on(Pointer::click, this, [this, handler = std::move(handler)](const stage::PointerEvent& click) {
    if (!solved()) handler(click.target.name());
  });
}

void TypedLock::onHold(Clip& control, Action pressed, Action let_go) {
  control.on(Pointer::press, this, [this, pressed = std::move(pressed)] {
    held_ = true;
    pressed();
  });
  // Whichever comes first ends the press.
  const Action end = [this, let_go = std::move(let_go)] {
    if (std::exchange(held_, false)) let_go();
  };
  control.on(Pointer::release, this, end);
  control.on(Pointer::roll_out, this, end);
}

}  // namespace engine
