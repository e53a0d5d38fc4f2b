#pragma once

#include "engine/locks/lock.h"

namespace engine {

/// The names of a row of cells' clips, with "#" for the cell's number. Any may be left out.
struct CellControls {
  enum class Look {
    frame,  ///< The picture's frame 1 shows the lowest value.
    alpha,  ///< The picture is clear at 0 and solid at 1, and takes the pointer either way.
  };

  std::string up;    ///< Steps the value up, and round from the highest to the lowest.
  std::string down;  ///< The other way.
  std::string picture;
  Look look = Look::frame;
  /// Runs after a cell has stepped and been drawn, before the save.
  std::function<void(int cell)> stepped;
};

/// Draws the cells' pictures in `device`, which may be any picture of the device.
void viewCellsCheck(Clip& device, const Cells& input, std::string_view picture,
                    CellControls::Look look = CellControls::Look::frame);

/// Saved cells that step on a click. By itself it is a live device: it has no OK button and is never solved.
class CellRow {
 public:
  CellRow(Scene& scene, Cells& input, CellControls controls)
      : scene_(scene), input_(input), controls_(std::move(controls)) {}

  void show(Clip& device);

 private:
  friend class CellLock;

  void draw(Clip& device) const;
  void clickCheck(Clip& device, const std::string& part);

  Scene& scene_;
  Cells& input_;
  const CellControls controls_;
};

/// Cycling cells or a toggle grid, with an OK button. A wrong answer keeps the input.
class CellLock : public Lock {
 public:
  CellLock(Scene& scene, LockRule rule, Cells& input, CellControls controls, std::string ok)
      : Lock(scene, std::move(rule)), row_(scene, input, std::move(controls)), ok_(std::move(ok)) {}

  /// The cells' pictures must stand on the device's current frame.
  void show(Clip& device);

 private:
  CellRow row_;
  const std::string ok_;
};

/// N digit wheels: `ketaN_n1_btn` steps the digit that `ketaN_n1_mc` shows, and `ketaN_ok_btn` compares.
class WheelLock : public CellLock {
 public:
  WheelLock(Scene& scene, LockRule rule, Cells& input);
};

}  // namespace engine
