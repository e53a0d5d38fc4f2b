#include "engine/locks/cell_lock.h"

namespace engine {
namespace {

std::string wheelName(const Cells& input, std::string_view part) {
  return "keta" + std::to_string(input.size()) + "_" + std::string(part);
}

}  // namespace

void viewCellsCheck(Clip& device, const Cells& input, std::string_view picture, CellControls::Look look) {
  for (int cell = 1; cell <= input.size(); ++cell) {
    Clip& clip = device[nameOf(picture, cell)];
    look == CellControls::Look::alpha ? clip.setAlpha(float(input[cell]))
                                      : clip.show(input[cell] - input.form().min + 1);
  }
}

void CellRow::draw(Clip& device) const {
  if (!controls_.picture.empty()) viewCellsCheck(device, input_, controls_.picture, controls_.look);
}

void CellRow::show(Clip& device) {
  draw(device);
  device.on(stage::Pointer::click, this,
            [this](const stage::PointerEvent& click) { clickCheck(click.current, click.target.name()); });
}

void CellRow::clickCheck(Clip& device, const std::string& part) {
  const std::optional<int> up = numberIn(part, controls_.up, 1, input_.size());
  const std::optional<int> cell = up ? up : numberIn(part, controls_.down, 1, input_.size());
  if (!cell) return;

  input_.step(*cell, up ? +1 : -1);
  draw(device);
  if (controls_.stepped) controls_.stepped(*cell);
  scene_.play().refreshDataCheck();
}

void CellLock::show(Clip& device) {
  row_.draw(device);
  onClick(device, [this, &device](const std::string& part) {
    if (part != ok_) return row_.clickCheck(device, part);
    if (!openCheck(row_.input_.code())) soundPlaySet(kWrongSound);
  });
}

WheelLock::WheelLock(Scene& scene, LockRule rule, Cells& input)
    : CellLock(scene, std::move(rule), input, {.up = wheelName(input, "n#_btn"), .picture = wheelName(input, "n#_mc")},
               wheelName(input, "ok_btn")) {}

}  // namespace engine
