#pragma once

#include "frame/main_content.h"
#include "frame/screen.h"

namespace frame {

/// The app's home: the six shops, each closed until its game is cleared.
class ListScreen : public Screen {
 public:
  explicit ListScreen(stage::Clip& clip);

 private:
  void menuListViewSet();
  void roomBtnClick(int number);

  MainContent& root_mc;
};

}  // namespace frame
