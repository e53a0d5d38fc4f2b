#include "engine/locks/sequence_lock.h"

namespace engine {

void SequenceLock::reset(Clip& device) {
  input_.clear();
  viewLampCheck(device);
}

void SequenceLock::finishCheck(Clip& device) {
  if (!full() || openCheck(input_)) return;
  reset(device);
  soundPlaySet(kWrongSound);
}

void SequenceLock::onSymbol(Clip& device, std::function<void(const std::string&)> handler) {
  onClick(device, [this, handler = std::move(handler)](const std::string& part) {
    for (const std::string& symbol : buttons_.symbols) {
      if (part != nameOf(buttons_.pattern, symbol)) continue;
      input_.push_back(symbol);
      handler(symbol);
    }
  });
}

void PressLock::show(Clip& device) {
  reset(device);
  onSymbol(device, [this, &device](const std::string& symbol) {
    if (pressed_) pressed_(symbol);
    full() ? finishCheck(device) : viewLampCheck(device);
  });
}

void TurnLock::show(Clip& device) {
  reset(device);
  onSymbol(device, [this, &device](const std::string& symbol) {
    buttonsVisibleSet(device, false);
    viewLampCheck(device);
    scene_.propStartSet(device, symbol);
  });
}

void TurnLock::turnFinishCheck(Clip& device) {
  scene_.propFinishSet();
  device.show(1);
  buttonsVisibleSet(device, true);
  finishCheck(device);
}

void TurnLock::buttonsVisibleSet(Clip& device, bool visible) const {
  for (const std::string& symbol : buttons_.symbols) device[nameOf(buttons_.pattern, symbol)].setVisible(visible);
}

void TiltLock::show(Clip& device) {
  reset(device);
  tiltSet(device, 1);
  for (const std::string& symbol : buttons_.symbols) {
    onHold(
        device[nameOf(buttons_.pattern, symbol)],
        [this, &device, symbol] {
          input_.push_back(symbol);
          viewLampCheck(device);
          tiltSet(device, "t" + symbol);
        },
        [this, &device] {
          tiltSet(device, 1);
          finishCheck(device);
        });
  }
}

void TiltLock::tiltSet(Clip& device, stage::Frame frame) const {
  device[picture_].show(frame);
  if (moved_) moved_();
}

}  // namespace engine
